// The route table and the model manager's place in start-up. Main thread only.
#pragma once

namespace quillmere {

class App;

// Start-up steps 6 and 7: the model constants and state, then the background preload.
void setup_model_manager();

// Start-up step 8: every route of the service, in table order.
void register_routes(App& app);

}  // namespace quillmere
