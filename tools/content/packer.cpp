/*
 * Builds the packed tree in two passes: the first takes the sources in sorted order and converts
 * and writes them one by one, the second deletes what the previous run listed and this one did not
 * produce. Run drives both, while Transform checks levels and configuration by parsing them,
 * enciphers those and passes other files through. A bad source throws and ends the run, so the
 * cleanup and the new manifest are reached only once every visible source has been converted.
 */
#include "packer.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "content/configure/configure_manager.h"
#include "content/core/data_error.h"
#include "content/core/safety_utils.h"
#include "content/core/text_encoding.h"
#include "content/utility.h"
#include "content_layout.h"
#include "file_io.h"
#include "frame/const_value.h"

namespace fs = std::filesystem;

namespace Lorvane::ContentTool {

namespace {

std::string Relative(const fs::path& file, const fs::path& root) { return file.lexically_relative(root).generic_string(); }

bool Hidden(const std::string& relative) {
  std::stringstream parts(relative);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (!part.empty() && part[0] == '.') return true;
  return false;
}

}  // namespace

// Sets output just before returning; Run needs it to detect clashes and build the target path. The
// parsed level is discarded: parsing is purely a check, and the original text is what gets
// enciphered.
std::string Packer::Transform(const std::string& relative, const fs::path& file, std::string& output) const {
  const std::string text = FileIO::Read(file);
  const std::string key = Core::SafetyUtils::SecretKey();
  const bool enciphered = ContentLayout::IsLevelSource(relative) || relative == ContentLayout::kConfigSource;
  // The game treats deciphered text that is not UTF-8 as damaged.
  if (enciphered && !Core::TextEncoding::IsValidUtf8(text))
    throw std::runtime_error(file.string() + ": not UTF-8 text (at byte " +
                             std::to_string(Core::TextEncoding::ValidPrefix(text)) + ")");
  if (ContentLayout::IsLevelSource(relative)) {
    ContentLayout::LevelFile level;
    try {
      level = ContentLayout::ParseLevelSource(relative);
    } catch (const std::exception& e) {
      throw std::runtime_error(file.string() + ": " + e.what());
    }
    try {
      // A file the game could not read must never be packed.
      Utility::CreateReader(level.mode)->Parse(std::string_view(text), ConstValue::chapterLevelCount);
    } catch (const Core::DataError& e) {
      const std::string where = e.Line() > 0 ? ":" + std::to_string(e.Line()) : "";
      throw std::runtime_error(file.string() + where + ": " + e.Message());
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto cipher = Core::SafetyUtils::Encrypt({p, text.size()}, key);
    // For "a/b.csv", 7 characters less 4 leaves "a/b".
    output = relative.substr(0, relative.size() - 4);  // without ".csv"
    return std::string(cipher.begin(), cipher.end());
  }
  if (relative == ContentLayout::kConfigSource) {
    std::string error;
    if (!Configure::ConfigureManager::TryFromJson(text, error)) throw std::runtime_error(file.string() + ": " + error);
    output = ContentLayout::kConfigPacked;
    return Core::SafetyUtils::EncryptToBase64(text, key);
  }
  output = relative;
  return text;
}

Packer::Report Packer::Run() {
  std::error_code ec;
  if (!fs::is_directory(source_, ec)) throw std::runtime_error(source_.string() + ": not a folder");
  Report report;

  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(source_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // A listing cut short must not go on: sources it missed would look removed, and the manifest
  // pass would delete their outputs.
  if (ec) throw std::runtime_error(source_.string() + ": cannot be listed: " + ec.message());
  // Directory order is unspecified; sorting makes the same bad source the first one reported on
  // each run.
  std::sort(files.begin(), files.end());

  std::set<std::string> outputs;
  for (const auto& file : files) {
    const std::string relative = Relative(file, source_);
    if (Hidden(relative)) continue;  // .keep and editor files
    std::string output;
    const std::string bytes = Transform(relative, file, output);
    // Checked before writing, so a second source cannot overwrite the first. A plain file "a/b"
    // and a level "a/b.csv" would clash here.
    if (!outputs.insert(output).second)
      throw std::runtime_error(file.string() + ": packs to " + output + ", which another source also packs to");
    ++report.files;
    // A plain copy of an enciphered source (left by an older packer) must
    // not ship beside its packed form.
    if (output != relative && fs::remove(destination_ / relative, ec)) ++report.removed;
    const fs::path target = destination_ / output;
    if (FileIO::Holds(target, bytes)) continue;
    FileIO::WriteAtomic(target, bytes);
    ++report.written;
  }

  // Outputs of earlier runs whose sources are gone would otherwise linger
  // and still be found by path.
  const fs::path manifest = destination_ / kManifest;
  if (fs::exists(manifest, ec)) {
    std::stringstream previous(FileIO::Read(manifest));
    std::string line;
    while (std::getline(previous, line)) {
      // If the last run listed a, b and c and this one produced a and c, only b is deleted.
      // Entries with ".." are passed over because they could lead outside the destination.
      if (line.empty() || outputs.contains(line) || line.find("..") != std::string::npos) continue;
      if (fs::remove(destination_ / line, ec)) ++report.removed;
    }
  }
  std::string list;
  for (const auto& o : outputs) list += o + "\n";
  // Replaced last, so a run that throws earlier leaves the old list for the next cleanup. The
  // set's sorted order keeps the text identical for identical outputs.
  if (!FileIO::Holds(manifest, list)) FileIO::WriteAtomic(manifest, list);
  return report;
}

}  // namespace Lorvane::ContentTool
