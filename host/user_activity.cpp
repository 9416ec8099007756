// The count of running user activities and the hooks around it; see user_activity.h.
#include "host/user_activity.h"

#include <mutex>
#include <utility>

namespace quillmere {
namespace {

// The activity lock guards the count and the hooks, and is held while a hook runs.
std::mutex activity_lock;
int activity_count = 0;
std::function<void()> began_hook;
std::function<void()> ended_hook;

}  // namespace

void set_activity_hooks(std::function<void()> first_began, std::function<void()> last_ended) {
    std::lock_guard lock(activity_lock);
    began_hook = std::move(first_began);
    ended_hook = std::move(last_ended);
    if (activity_count > 0 && began_hook) began_hook();
}

int running_activities() {
    std::lock_guard lock(activity_lock);
    return activity_count;
}

UserActivity::UserActivity() {
    std::lock_guard lock(activity_lock);
    if (++activity_count == 1 && began_hook) began_hook();
}

UserActivity::~UserActivity() {
    std::lock_guard lock(activity_lock);
    if (--activity_count == 0 && ended_hook) ended_hook();
}

Handler with_user_activity(Handler handler) {
    return [handler = std::move(handler)](const Request& request) {
        Reply reply = handler(request);
        if (reply.kind == Reply::Kind::Events && reply.events) {
            // The reply keeps pointing at the producer itself, but whoever holds it now
            // also keeps the activity alive; the last holder ends both.
            reply.events = held_as_user_activity(std::move(reply.events));
        }
        return reply;
    };
}

}  // namespace quillmere
