#include "fonts.h"

#include <QStringList>

namespace zantrel::ui {

namespace {

const QString kSongFace = QStringLiteral("宋体");
const QString kSansSerifFace = QStringLiteral("MS Sans Serif");
const QString kFormulaFace = QStringLiteral("Inconsolata");  // fonts-inconsolata

}  // namespace

void InstallFontSubstitutions() {
    // AR PL UMing (fonts-arphic-uming) is a Song face with hand-tuned bitmap
    // strikes for the small sizes; the CN cut has the simplified forms.
    const QStringList song{QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")};
    QFont::insertSubstitutions(kSongFace, song);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), song);
    QFont::insertSubstitutions(kSansSerifFace, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont SongFont(int pixelSize) {
    QFont font(kSongFace);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QFont MemoFont(int pixelSize) {
    QFont font;
    font.setFamilies({kFormulaFace, kSongFace});
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont SansSerifFont(int pixelSize) {
    QFont font(kSansSerifFace);
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace zantrel::ui
