#pragma once
// The window's faces. "宋体" and "MS Sans Serif" are Windows faces; on this
// platform they are substituted by the Song face AR PL UMing and a plain sans
// face of the same pixel sizes.

#include <QFont>

namespace zantrel::ui {

inline constexpr int kWindowFontPixels = 13;  // every control that sets no font of its own
inline constexpr int kMemoFontPixels = 16;    // the three memos
inline constexpr int kAboutFontPixels = 11;   // the About dialog's "MS Sans Serif"

// Maps "宋体"/"SimSun" and "MS Sans Serif" to the faces installed here. Call
// once after the application object exists, before any window is built.
void InstallFontSubstitutions();

// "宋体" at a character height in pixels, drawn without antialiasing so that
// the Song face's bitmap strikes give crisp glyphs at these small sizes.
QFont SongFont(int pixelSize);

// "MS Sans Serif" at a character height in pixels.
QFont SansSerifFont(int pixelSize);

}  // namespace zantrel::ui
