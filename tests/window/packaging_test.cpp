// Packaged-mode detection on layouts made in a temporary directory: installed
// Linux prefixes, macOS bundles, build trees and near misses.
#include "host/packaging.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// The layout is worked out from the executable's path and the folders around it: each row builds a
// small tree, asks about a path in it and compares the answer. The executable itself is never
// created, so a row passes without one on disk.
TEST(PackagedLayout, IsFoundOnlyInAnInstalledLayoutWithItsResources) {
    struct Case {
        const char* name;
        // Passed in rather than taken from the host, so the Linux and macOS rows both run on
        // either system.
        Os os;
        std::string executable;         // relative to the temporary directory
        std::vector<std::string> dirs;  // made before the check
        bool packaged;
        std::string resources;  // expected, relative
        std::string backends;   // expected, relative; "" for none
        std::string source;
        // Last and defaulted, because the rows are filled by position and most of them need no
        // files.
        std::vector<std::string> files = {};  // made before the check
    };
    // Near misses change one condition at a time. For opt/q/bin/quillmere the prefix is opt/q, so
    // the resources are expected in opt/q/share/quillmere, and templates alone is enough there. In
    // a bundle, Frameworks counts as the backend folder when it holds libggml-cpu-apple_m1.so, but
    // not when it holds only libggml.0.dylib and libggml-base.0.dylib.
    const std::vector<Case> cases = {
        {"installed with the private runtime", Os::Linux, "usr/bin/quillmere",
         {"usr/share/quillmere/templates", "usr/share/quillmere/static", "usr/lib/quillmere/ggml/backends0"},
         true, "usr/share/quillmere", "usr/lib/quillmere/ggml/backends0", "install prefix"},
        {"installed on the system's llama.cpp", Os::Linux, "opt/q/bin/quillmere",
         {"opt/q/share/quillmere/templates"}, true, "opt/q/share/quillmere", "", "install prefix"},
        {"build tree", Os::Linux, "build/quillmere", {"build/templates", "build/static"}, false, "", "", ""},
        {"build tree that happens to be called bin", Os::Linux, "bin/quillmere", {"bin/templates"}, false, "", "", ""},
        {"bin without the shared resources", Os::Linux, "usr/bin/quillmere", {"usr/share/other/templates"},
         false, "", "", ""},
        {"another program in the prefix", Os::Linux, "usr/bin/notes", {"usr/share/quillmere/templates"},
         false, "", "", ""},
        {"app bundle", Os::MacOS, "Quillmere.app/Contents/MacOS/Quillmere",
         {"Quillmere.app/Contents/Resources/templates", "Quillmere.app/Contents/Resources/static"}, true,
         "Quillmere.app/Contents/Resources", "", "app bundle"},
        {"app bundle with its libraries and ggml's backends", Os::MacOS, "Quillmere.app/Contents/MacOS/Quillmere",
         {"Quillmere.app/Contents/Resources/templates"}, true, "Quillmere.app/Contents/Resources",
         "Quillmere.app/Contents/Frameworks", "app bundle",
         {"Quillmere.app/Contents/Frameworks/libllama.0.dylib", "Quillmere.app/Contents/Frameworks/libggml-cpu-apple_m1.so"}},
        {"app bundle whose libraries hold their backends", Os::MacOS, "Quillmere.app/Contents/MacOS/Quillmere",
         {"Quillmere.app/Contents/Resources/templates"}, true, "Quillmere.app/Contents/Resources", "", "app bundle",
         {"Quillmere.app/Contents/Frameworks/libggml.0.dylib", "Quillmere.app/Contents/Frameworks/libggml-base.0.dylib"}},
        {"bundle without resources", Os::MacOS, "Quillmere.app/Contents/MacOS/Quillmere",
         {"Quillmere.app/Contents/MacOS"}, false, "", "", ""},
        {"bundle-like folder without .app", Os::MacOS, "Quillmere/Contents/MacOS/Quillmere",
         {"Quillmere/Contents/Resources/templates"}, false, "", "", ""},
        {"Linux prefix read as macOS", Os::MacOS, "usr/bin/quillmere", {"usr/share/quillmere/templates"},
         false, "", "", ""},
        {"bundle read as Linux", Os::Linux, "Quillmere.app/Contents/MacOS/quillmere",
         {"Quillmere.app/Contents/Resources/templates"}, false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh root for each row: the Resources/templates folder of an earlier bundle row would
        // otherwise make "bundle without resources" look packaged.
        testing::TempDir root;
        for (const auto& dir : c.dirs) fs::create_directories(root.path() / dir);
        for (const auto& file : c.files) {
            fs::create_directories((root.path() / file).parent_path());
            // Written empty, so the expected backend folder can depend only on file names and
            // places.
            testing::write_text(root.path() / file, "");
        }
        const auto layout = find_packaged_layout(root.path() / c.executable, c.os);
        // Ends the whole test on a mismatch, so the lines below never read a layout that is
        // absent.
        ASSERT_EQ(layout.has_value(), c.packaged);
        if (!layout) continue;
        EXPECT_EQ(layout->resource_dir, root.path() / c.resources);
        // Joining an empty string to the root would give the root with a trailing slash, not an
        // empty path, so "no backends" needs its own branch.
        EXPECT_EQ(layout->backend_dir, c.backends.empty() ? fs::path() : root.path() / c.backends);
        EXPECT_EQ(layout->source, c.source);
    }
}

TEST(PackagedLayout, TheTestProgramInTheBuildTreeLoadsTheBackendsItWasBuiltWith) {
    // The call takes no path, so the answer depends on where the running test program sits.
    EXPECT_FALSE(installed_backend_dir().has_value());
}

}  // namespace
}  // namespace quillmere
