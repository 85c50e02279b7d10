#pragma once
// The program's images: the three 18 x 18 button glyphs, drawn here, and the
// program icon from the resources.

#include <QIcon>

namespace zantrel::ui {

inline constexpr int kGlyphSize = 18;

QIcon CheckMarkGlyph();     // green check mark: Calculate
QIcon QuestionMarkGlyph();  // teal question mark: pre-selection and About
QIcon NoEntryGlyph();       // red circle crossed by a diagonal bar: Exit

// The title-bar and About icon: the program's SVG icon as Qt's SVG icon engine
// draws it, at the sizes the window uses (program_icon.h); empty if the
// pixels are missing from the resources.
QIcon ProgramIcon();

}  // namespace zantrel::ui
