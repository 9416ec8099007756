// The route table: one line per route, each naming its handler, in table order
// (GET /static/{path} and GET / belong to the service itself). The two streams that
// run for long, the download and the note, are user activities (host/user_activity.h).
#include "host/routes.h"

#include "export/docx_export.h"
#include "host/diagnostics.h"
#include "host/user_activity.h"
#include "model/model_download.h"
#include "model/model_manager.h"
#include "note/generation.h"
#include "service/http.h"

namespace quillmere {

void setup_model_manager() {
    init_model_state();
    set_instance_loaded_hook(warm_in_background);
    start_preload();
}

void register_routes(App& app) {
    app.route("GET", "/health", health);
    app.route("GET", "/diagnostics", diagnostics_route);
    app.route("GET", "/reload-model", reload_model_route, Effect::ChangesState);
    app.route("GET", "/download-model", with_user_activity(download_model_route), Effect::ChangesState);
    app.route("POST", "/generate", with_user_activity(generate));
    app.route("POST", "/export/docx", export_docx);
}

}  // namespace quillmere
