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

// The memos' face: Latin letters, digits and ASCII symbols from Inconsolata, a
// monospace face half as wide as a Chinese character (8 pixels at 16), and
// everything else, Chinese, "σ", "γ", "φ", "：", from "宋体", antialiased.
// A blank stays as wide as a letter or digit and half as wide as "σ", so the
// report's continuation lines, indented with blanks, keep their "=" under the
// "=" of the line above:
//   "    σ=N/An+M/(γ×Wx)"
//   "      =2.14/16+4.36/(1.05×54)"
// The Song face's own Latin letters are drawn from bitmap strikes in which
// "Wk" reads like "Mk" and "=(" run together.
QFont MemoFont(int pixelSize);

// "MS Sans Serif" at a character height in pixels.
QFont SansSerifFont(int pixelSize);

}  // namespace zantrel::ui
