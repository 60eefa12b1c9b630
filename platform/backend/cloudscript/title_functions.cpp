#include "platform/backend/cloudscript/cloud_script_functions.h"

namespace platform::backend {

// The areas of the title's server logic register their functions from their own files as they come.
void RegisterTitleFunctions(CloudScriptFunctions& functions) {
    (void)functions;
}

}  // namespace platform::backend
