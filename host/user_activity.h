// Work that the user is waiting for: a note being written, the model downloading,
// loading (at start-up, after a download, on /reload-model) and warming up its
// prompt cache. While any such work runs, the native window keeps the system from
// throttling the process when the window is hidden (an NSProcessInfo activity
// against App Nap on macOS, host/window_cocoa.mm; the same activity keeps the Mac
// from idle sleep meanwhile). Without hooks (Linux, development mode) the work is
// only counted.
//
// Threading: any thread. The hooks run under the activity lock, so a begin and its
// end never cross; they must not call back into this module.
#pragma once

#include "service/http.h"

#include <functional>
#include <memory>
#include <utility>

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

// `object` again, as a pointer that also holds a user activity: the activity lasts
// until every copy of the returned pointer is gone (a warm-up thread that keeps its
// instance to its end, for one). Copies of `object` made before do not count.
template <typename T>
std::shared_ptr<T> held_as_user_activity(std::shared_ptr<T> object) {
    struct Held {
        UserActivity activity;
        std::shared_ptr<T> object;
    };
    auto held = std::make_shared<Held>();
    held->object = std::move(object);
    return std::shared_ptr<T>(held, held->object.get());
}

// The handler, with every event stream it answers held as a user activity until
// the service lets go of the stream's producer.
Handler with_user_activity(Handler handler);

}  // namespace quillmere
