#include <cstdio>

#include "GameVersion.h"

int main() {
  std::printf("Quillmere %s\n", quillmere::GameVersion().data());
  return 0;
}
