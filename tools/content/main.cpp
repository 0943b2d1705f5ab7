// lorvane-content: packs, checks and inspects the game's content.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "collection_dump.h"
#include "content/configure/configure_manager.h"
#include "content/core/data_error.h"
#include "content/core/safety_utils.h"
#include "content/utility.h"
#include "content_layout.h"
#include "file_io.h"
#include "frame/const_value.h"
#include "linter.h"
#include "packer.h"

namespace fs = std::filesystem;
using namespace Lorvane;
using namespace Lorvane::ContentTool;

namespace {

// Dispatches one command per run: main settles the cipher key, takes the first remaining argument
// as the command, and hands the rest to one handler that checks its own arguments. Handlers return
// the process exit code: 0 for success, 1 for bad content or a failed lint, 2 for a usage mistake.
// The key lives in Core::SafetyUtils rather than being passed along, so it has to be set before a
// handler runs. Results go to stdout and diagnostics to stderr, which keeps piped output clear of
// messages.
constexpr const char* kUsage =
    "usage: lorvane-content [--key KEY] COMMAND ...\n"
    "  pack SRC DST                         pack the sources under SRC into DST\n"
    "  lint SRC [--strict] [--no-fail] [--errors-only]\n"
    "                                       check the sources (--strict: warnings fail too;\n"
    "                                       --no-fail: report only;\n"
    "                                       --errors-only: list errors, count warnings)\n"
    "  dump FILE --mode M [--language L]    print a level file as JSON (FILE.csv: plain source)\n"
    "  config-dump FILE                     print the configuration as JSON (FILE.json: plain source)\n"
    "  encrypt [--base64]                   encipher stdin to stdout\n"
    "  decrypt [--base64]                   decipher stdin to stdout\n"
    "The key defaults to $LORVANE_SECRET_KEY, else the built-in key.\n";

// Returns 2 so that a handler can reject its arguments with a single return statement. With an
// empty problem only the usage text is printed.
int Usage(const std::string& problem = {}) {
  if (!problem.empty()) std::fprintf(stderr, "lorvane-content: %s\n", problem.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

// Binary mode keeps platforms that translate line endings from altering ciphertext, so the reopen
// must come before the first read. The stream buffer iterators keep whitespace, which formatted
// extraction would drop.
std::string ReadStdin() {
  std::freopen(nullptr, "rb", stdin);
  return std::string(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
}

void WriteStdout(const std::string& bytes) {
  std::freopen(nullptr, "wb", stdout);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

// The extension includes its dot and the comparison is case-sensitive: "Level.csv" matches ".csv",
// "Level.CSV" does not.
bool HasExtension(const std::string& file, const char* extension) { return fs::path(file).extension() == extension; }

// Has no catch of its own: an exception from the packer reaches main, which prints it and exits
// with 1.
int Pack(const std::vector<std::string>& args) {
  if (args.size() != 2) return Usage("pack needs SRC and DST");
  const auto report = Packer(args[0], args[1]).Run();
  std::printf("lorvane-content: packed %d files (%d written, %d removed)\n", report.files, report.written,
              report.removed);
  return 0;
}

int Lint(const std::vector<std::string>& args) {
  std::string source;
  bool strict = false, fail = true, errorsOnly = false;
  for (const auto& a : args) {
    if (a == "--strict")
      strict = true;
    else if (a == "--errors-only")
      errorsOnly = true;
    else if (a == "--no-fail")
      fail = false;
    else if (source.empty())
      source = a;
    else
      return Usage("lint takes one SRC");
  }
  if (source.empty()) return Usage("lint needs SRC");
  Linter linter(source);
  // With --errors-only warnings are left out of the list but still counted, so they appear in the
  // summary and still fail a --strict run.
  for (const auto& f : linter.Run())
    if (f.error || !errorsOnly) std::printf("%s\n", f.ToString().c_str());
  std::fprintf(stderr, "lorvane-content: lint: %d errors, %d warnings\n", linter.Errors(), linter.Warnings());
  // The && binds tighter than the ?:, so --no-fail overrides everything else. With 0 errors and 3
  // warnings the result is 0, with --strict it is 1, and with --strict --no-fail it is 0 again.
  return fail && (linter.Errors() > 0 || (strict && linter.Warnings() > 0)) ? 1 : 0;
}

int Dump(const std::vector<std::string>& args) {
  std::string file, languageName = "English", modeName;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The bound check keeps ++i inside args, and the increment consumes the value so that the next
    // pass doesn't take it for FILE.
    if (args[i] == "--language" && i + 1 < args.size())
      languageName = args[++i];
    else if (args[i] == "--mode" && i + 1 < args.size())
      modeName = args[++i];
    else if (file.empty())
      file = args[i];
    else
      return Usage("unexpected argument " + args[i]);
  }
  if (file.empty() || modeName.empty()) return Usage("dump needs FILE and --mode");
  const auto language = ContentLayout::ParseLanguage(languageName);
  if (!language) return Usage("\"" + languageName + "\" is not a language name");
  // The mode selects how the file is parsed, so it has no default. The language is only passed on
  // to the JSON output.
  const auto mode = ContentLayout::ParseMode(modeName);
  if (!mode) return Usage("\"" + modeName + "\" is not a game mode name");
  const std::string bytes = FileIO::Read(file);
  Core::Collection collection;
  try {
    if (HasExtension(file, ".csv")) {
      collection = Utility::CreateReader(*mode)->Parse(std::string_view(bytes), ConstValue::chapterLevelCount);
    } else {
      // Views the string's bytes as unsigned without copying, so bytes must stay alive while the
      // parser reads them.
      const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
      collection = Utility::Parse(std::span<const std::uint8_t>(p, bytes.size()), *mode);
    }
  } catch (const Core::DataError& e) {
    const std::string where = e.Line() > 0 ? ":" + std::to_string(e.Line()) : "";
    std::fprintf(stderr, "%s%s: %s\n", file.c_str(), where.c_str(), e.Message().c_str());
    return 1;
  }
  WriteStdout(CollectionDump::ToJson(collection, *language, *mode));
  return 0;
}

int ConfigDump(const std::vector<std::string>& args) {
  if (args.size() != 1) return Usage("config-dump needs FILE");
  const std::string text = FileIO::Read(args[0]);
  try {
    const auto config = HasExtension(args[0], ".json") ? Configure::ConfigureManager::FromJson(text)
                                                       : Configure::ConfigureManager::FromPackagedText(text);
    WriteStdout(Configure::ConfigureManager::ToJson(config) + "\n");
  } catch (const Core::DataError& e) {
    std::fprintf(stderr, "%s: %s\n", args[0].c_str(), e.what());
    return 1;
  }
  return 0;
}

int Cipher(bool encrypt, const std::vector<std::string>& args) {
  bool base64 = false;
  for (const auto& a : args) {
    if (a == "--base64")
      base64 = true;
    else
      return Usage("unexpected argument " + a);
  }
  const std::string input = ReadStdin();
  // Yields the key main installed, or the default when none was given.
  const std::string key = Core::SafetyUtils::SecretKey();
  const auto* p = reinterpret_cast<const std::uint8_t*>(input.data());
  std::string output;
  if (encrypt) {
    if (base64) {
      output = Core::SafetyUtils::EncryptToBase64(input, key);
    } else {
      const auto bytes = Core::SafetyUtils::Encrypt({p, input.size()}, key);
      output.assign(bytes.begin(), bytes.end());
    }
  } else {
    if (base64) {
      const auto bytes = Core::SafetyUtils::Decrypt(Core::SafetyUtils::FromBase64(input), key);
      output.assign(bytes.begin(), bytes.end());
    } else {
      const auto bytes = Core::SafetyUtils::Decrypt(std::span<const std::uint8_t>(p, input.size()), key);
      output.assign(bytes.begin(), bytes.end());
    }
  }
  // The output is complete before anything is written, so an exception while ciphering leaves
  // stdout empty. No newline is appended, as it would become part of the data.
  WriteStdout(output);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    std::string key;
    // An empty variable counts as unset.
    if (const char* env = std::getenv("LORVANE_SECRET_KEY"); env && *env) key = env;
    // Only --key options ahead of the command are recognised here. The last one wins over earlier
    // ones and over the environment; an empty value leaves the built-in key in place.
    while (!args.empty() && args[0] == "--key") {
      if (args.size() < 2) return Usage("--key needs a value");
      key = args[1];
      args.erase(args.begin(), args.begin() + 2);
    }
    if (!key.empty()) Core::SafetyUtils::SetSecretKey(key);
    if (args.empty()) return Usage();
    const std::string command = args[0];
    // Drops the command name so that handlers count only their own arguments, as in the size
    // checks of Pack and ConfigDump.
    args.erase(args.begin());
    if (command == "pack") return Pack(args);
    if (command == "lint") return Lint(args);
    if (command == "dump") return Dump(args);
    if (command == "config-dump") return ConfigDump(args);
    if (command == "encrypt") return Cipher(true, args);
    if (command == "decrypt") return Cipher(false, args);
    if (command == "--help" || command == "help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    return Usage("unknown command " + command);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lorvane-content: %s\n", e.what());
    return 1;
  }
}
