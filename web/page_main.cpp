#include "apps/all_programs.h"
#include "platform/web/web_backend.h"

// The page: the whole installation, starting with the launcher.
int main() {
    darv::RunInBrowser(darv::AllPrograms());
}
