#pragma once
// A fresh, empty working directory for one test; the previous working
// directory comes back and the folder is removed when the test ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vowmark::testing {

class TempWorkingDir : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Bytes of a file in the working directory ("" when it is missing or
  // is not a plain file).
  static std::string FileBytes(const std::string& name);
  static void PutFile(const std::string& name, const std::string& bytes);

  std::filesystem::path dir_;

 private:
  std::filesystem::path previous_;
};

}  // namespace vowmark::testing
