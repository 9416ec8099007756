// The route table: one line per route, each naming its handler.
#include "host/routes.h"

#include "service/http.h"

namespace quillmere {

void setup_model_manager() {
    // FIXME: the model manager's constants, state and preload come with the model manager.
}

void register_routes(App&) {
    // GET /static/{path} and GET / belong to the service itself.
}

}  // namespace quillmere
