#pragma once
// Lays text out: rich tags into styled spans, fonts per script run, ICU line
// breaking (Thai has no spaces between words), lines filled in logical order
// and then each line reordered into visual runs with ICU bidi, so a
// right-to-left paragraph starts with its first words on its first line.
// Best fit searches the largest whole size between min and max that fits.
#include <cstddef>
#include <string>

#include "engine/text_layout.h"

struct SDL_Renderer;

namespace Engine {

class TextShaper {
 public:
  static TextLayout Layout(const TextSettings& settings);
  // Rasterises a run (white glyphs; colour is applied when drawn) into
  // `run.texture`; false when the run has no visible glyphs or the font fails.
  static bool Rasterize(TextRun& run, const std::string& fontFamily, SDL_Renderer* renderer);
  // Layouts computed since start-up (tests check caching with it).
  static std::size_t LayoutCount() { return layoutCount_; }

 private:
  static inline std::size_t layoutCount_ = 0;
};

}  // namespace Engine
