// Work that the user is waiting for: a note being written, the model downloading.
// While any such work runs, the native window keeps the system from throttling the
// process when the window is hidden (an NSProcessInfo activity against App Nap on
// macOS, host/window_cocoa.mm). Without hooks (Linux, development mode) the work is
// only counted.
//
// Threading: any thread. The hooks run under the activity lock, so a begin and its
// end never cross; they must not call back into this module.
#pragma once

#include "service/http.h"

#include <functional>
#include <memory>

namespace quillmere {

// `first_began` runs when the count of running activities goes from 0 to 1 (at once,
// when some already run), `last_ended` when it returns to 0. Empty functions remove them.
void set_activity_hooks(std::function<void()> first_began, std::function<void()> last_ended);

// How many activities run now.
int running_activities();

// One piece of such work, for as long as the object lives.
class UserActivity {
public:
    UserActivity();
    ~UserActivity();
    UserActivity(const UserActivity&) = delete;
    UserActivity& operator=(const UserActivity&) = delete;
};

// The handler, with every event stream it answers held as a user activity until
// the service lets go of the stream's producer.
Handler with_user_activity(Handler handler);

}  // namespace quillmere
