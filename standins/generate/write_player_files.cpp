// Writes the media player's files where an installation whose libraries lie in the folder given
// (a Linux path) looks for them: `cmake --install` runs it, so that an installed copy finds
// them without writing into its own prefix.
#include <cstdio>
#include <filesystem>

#include "platform/win/install_layout.h"
#include "platform/win/paths.h"
#include "standins/services/media_player/player_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LIBRARY-FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = std::filesystem::absolute(argv[1]).lexically_normal().string();
  if (!standins::services::InstallPlayerFiles(win::ConverterFolderBeside(win::FromNativePath(folder)))) {
    std::fprintf(stderr, "%s: the media player's files cannot be written below %s\n", argv[0],
                 folder.c_str());
    return 1;
  }
  return 0;
}
