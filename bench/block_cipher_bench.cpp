// Speed of BlockCipher beside OpenSSL's Blowfish doing the same work: keying
// with a 13-byte key, and one block each way. After the runs it prints, per
// operation, the ratio of the medians, ours over OpenSSL's.

#include <benchmark/benchmark.h>
#include <openssl/blowfish.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "block_cipher.h"

namespace {

using vowmark::BlockCipher;

constexpr std::string_view kKey = "a13-byte-key!";
static_assert(kKey.size() == 13);

const unsigned char* KeyBytes() {
  return reinterpret_cast<const unsigned char*>(kKey.data());
}

BF_KEY OpenSslKey() {
  BF_KEY key;
  BF_set_key(&key, static_cast<int>(kKey.size()), KeyBytes());
  return key;
}

BlockCipher OurCipher() {
  BlockCipher cipher;
  cipher.SetKey(kKey);
  return cipher;
}

void OursSetKey(benchmark::State& state) {
  BlockCipher cipher;
  for (auto _ : state) {
    cipher.SetKey(kKey);
    benchmark::DoNotOptimize(cipher);
  }
}

void OpenSslSetKey(benchmark::State& state) {
  BF_KEY key;
  for (auto _ : state) {
    BF_set_key(&key, static_cast<int>(kKey.size()), KeyBytes());
    benchmark::DoNotOptimize(key);
  }
}

// Each block is the output of the one before, as OpenSSL's in-place calls
// chain theirs. The halves stay two words, as OpenSSL's stay in their array.
void OursEncipher(benchmark::State& state) {
  const BlockCipher cipher = OurCipher();
  BlockCipher::Halves halves{0x01234567, 0x89ABCDEF};
  for (auto _ : state) {
    halves = cipher.Encipher(halves.L, halves.R);
    benchmark::DoNotOptimize(halves.L);
    benchmark::DoNotOptimize(halves.R);
  }
}

// Our Encipher runs the subkeys downwards, as Blowfish's decryption does.
void OpenSslEncipher(benchmark::State& state) {
  const BF_KEY key = OpenSslKey();
  BF_LONG data[2] = {0x01234567, 0x89ABCDEF};
  for (auto _ : state) {
    BF_decrypt(data, &key);
    benchmark::DoNotOptimize(data);
  }
}

void OursDecipher(benchmark::State& state) {
  const BlockCipher cipher = OurCipher();
  BlockCipher::Halves halves{0x01234567, 0x89ABCDEF};
  for (auto _ : state) {
    halves = cipher.Decipher(halves.L, halves.R);
    benchmark::DoNotOptimize(halves.L);
    benchmark::DoNotOptimize(halves.R);
  }
}

void OpenSslDecipher(benchmark::State& state) {
  const BF_KEY key = OpenSslKey();
  BF_LONG data[2] = {0x01234567, 0x89ABCDEF};
  for (auto _ : state) {
    BF_encrypt(data, &key);
    benchmark::DoNotOptimize(data);
  }
}

struct Operation {
  const char* name;
  void (*ours)(benchmark::State&);
  void (*openSsl)(benchmark::State&);
};

const Operation kOperations[] = {
    {"SetKey", OursSetKey, OpenSslSetKey},
    {"Encipher", OursEncipher, OpenSslEncipher},
    {"Decipher", OursDecipher, OpenSslDecipher},
};

std::string OursName(const Operation& operation) {
  return std::string(operation.name) + "/ours";
}
std::string OpenSslName(const Operation& operation) {
  return std::string(operation.name) + "/OpenSSL";
}

// Both sides must transform alike for the timings to compare like with like:
// OpenSSL's rounds on our keyed tables give our results.
bool SameWork() {
  const BlockCipher cipher = OurCipher();
  BF_KEY key;
  std::copy(cipher.P.begin(), cipher.P.end(), key.P);
  for (std::size_t box = 0; box < BlockCipher::kBoxCount; ++box) {
    std::copy(cipher.S[box].begin(), cipher.S[box].end(), key.S + box * BlockCipher::kBoxSize);
  }
  BF_LONG encrypted[2] = {0x01234567, 0x89ABCDEF};
  BF_LONG decrypted[2] = {0x01234567, 0x89ABCDEF};
  BF_decrypt(encrypted, &key);
  BF_encrypt(decrypted, &key);
  return cipher.Encipher(0x01234567, 0x89ABCDEF) ==
             BlockCipher::Halves{encrypted[0], encrypted[1]} &&
         cipher.Decipher(0x01234567, 0x89ABCDEF) == BlockCipher::Halves{decrypted[0], decrypted[1]};
}

// The console report, plus the median CPU time of each benchmark: the
// "median" aggregate under repetitions, else the one run.
class MedianRecorder : public benchmark::ConsoleReporter {
 public:
  MedianRecorder() : ConsoleReporter(OO_Tabular) {}  // no colour codes in logs

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool onlyRun = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (median || onlyRun) medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() {
    std::ostream& out = GetOutputStream();
    out << "\nRatio of median CPU times, ours / OpenSSL (goal: at most 1.00)\n";
    for (const Operation& operation : kOperations) {
      const auto ours = medians_.find(OursName(operation));
      const auto openSsl = medians_.find(OpenSslName(operation));
      if (ours == medians_.end() || openSsl == medians_.end()) continue;
      char line[100];
      std::snprintf(line, sizeof line, "  %-9s %5.2f   (ours %.1f ns, OpenSSL %.1f ns)\n",
                    operation.name, ours->second / openSsl->second, ours->second, openSsl->second);
      out << line;
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!SameWork()) {
    std::fprintf(stderr, "BlockCipher and OpenSSL's rounds disagree; nothing measured\n");
    return 1;
  }
  for (const Operation& operation : kOperations) {
    benchmark::RegisterBenchmark(OursName(operation).c_str(), operation.ours)
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(OpenSslName(operation).c_str(), operation.openSsl)
        ->Unit(benchmark::kNanosecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MedianRecorder reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
