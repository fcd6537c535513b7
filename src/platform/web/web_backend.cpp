#include "platform/web/web_backend.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/web/page_bridge.h"
#include "platform/web/web_session.h"

namespace darv {

void RunInBrowser(const ProgramRegistry& programs) {
    // The page opens with the game in progress where the person chose to
    // continue it, in its own program; otherwise, and after every end, with
    // the launcher.
    std::string resumed = page::TakeProgramToResume();
    for (;;) {
        auto session = std::make_unique<WebSession>(programs);
        std::string name = "DARVOLT";
        if (!resumed.empty() && programs.contains(resumed)) {
            name = std::exchange(resumed, std::string());
            session->platform().snapshots.resume = true;
        }
        for (;;) {
            session->ShowTitle(name);
            try {
                programs.find(name)->second(session->platform());
                break;
            } catch (const ProgramSwitch& started) {
                // The started program replaces the running one on the same
                // machine: memory, hand-off block, screen and disk stay.
                name = started.name;
            }
        }
        // The program has ended as on the PC, back at a prompt: the page
        // keeps its last picture and says that a key or a tap starts the
        // launcher again.
        session->ShowTitle("DARVOLT");
        page::ShowProgramEnded(true);
        session->WaitForKey();
        page::ShowProgramEnded(false);
    }
}

}  // namespace darv
