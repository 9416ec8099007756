# Placeholder until the private runtime lands: an empty llama_runtime target.
add_library(llama_runtime INTERFACE)
function(quillmere_use_runtime target)
endfunction()
