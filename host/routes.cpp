// The route table: one line per route, each naming its handler, in table order
// (GET /static/{path} and GET / belong to the service itself).
#include "host/routes.h"

#include "host/diagnostics.h"
#include "model/model_manager.h"
#include "service/http.h"

namespace quillmere {

void setup_model_manager() {
    init_model_state();
    start_preload();
}

void register_routes(App& app) {
    app.route("GET", "/health", health);
    app.route("GET", "/diagnostics", diagnostics_route);
    app.route("GET", "/reload-model", reload_model_route);
}

}  // namespace quillmere
