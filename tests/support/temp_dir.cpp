/*
 * Gives each test its own new directory under the system temp path as its working directory. Whole
 * files are read and written there in binary, so line ends arrive byte for byte.
 */
#include "temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>

namespace vowmark::testing {

void TempWorkingDir::SetUp() {
  namespace fs = std::filesystem;
  previous_ = fs::current_path();
  std::random_device entropy;
  do {
    dir_ = fs::temp_directory_path() / ("vowmark-test-" + std::to_string(entropy()));
  } while (!fs::create_directory(dir_));
  fs::current_path(dir_);
}

void TempWorkingDir::TearDown() {
  // The old directory is made current again before removal; errors from the removal are ignored.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string TempWorkingDir::FileBytes(const std::string& name) {
  if (!std::filesystem::is_regular_file(name)) return "";
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempWorkingDir::PutFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace vowmark::testing
