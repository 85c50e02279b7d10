/*
 * Builds the About dialog by hand at a fixed size: a framed panel holding the program icon,
 * product name, disclaimer lines (two in red) and a date, with an OK button below that accepts the
 * dialog. Each child is placed at an absolute pixel position inside that fixed client area. Escape
 * is swallowed in keyPressEvent, so the dialog cannot be dismissed with the keyboard's cancel key.
 */
#include "about_box.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "fonts.h"
#include "images.h"

namespace zantrel::ui {

namespace {

// Places a top-left aligned, word-wrapped label at a fixed rectangle in the parent and gives it an
// object name.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

// The two warnings stand out in red in the dialog's own small face.
void MakeWarning(QLabel* label) {
    label->setFont(SansSerifFont(kAboutFontPixels));
    QPalette palette = label->palette();
    // Set for both the Active and Inactive groups so that the text stays red when the dialog loses
    // focus.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    label->setPalette(palette);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setWindowIcon(zantrel::ui::ProgramIcon());
    setFont(SansSerifFont(kAboutFontPixels));
    // A fixed size, so the absolute geometries below never have to adapt.
    setFixedSize(kClientWidth, kClientHeight);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 16, 316, 233);
    // A lowered outer and a raised inner one-pixel bevel: an etched frame.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    // Children of the panel take this font instead of the dialog's sans-serif one; MakeWarning
    // switches its two labels back to the dialog's face.
    Panel1->setFont(SongFont(kWindowFontPixels));

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(24, 24, 49, 41);
    ProgramIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A 32×32 pixmap in a 49×41 label, held in the top-left corner by the alignment.
    ProgramIcon->setPixmap(zantrel::ui::ProgramIcon().pixmap(32, 32));

    ProductName = new QLabel(QStringLiteral("玻璃Zantrel 041207"), Panel1);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->move(88, 16);
    // No rectangle is given, so adjustSize fits the label to its text.
    ProductName->adjustSize();

    Label9 = MakeLabel(Panel1, "Label9", QStringLiteral("其它力学模型用有限元软件计算较为方便!"), {8, 75, 297, 14});
    MakeWarning(Label9);
    Comments = MakeLabel(Panel1, "Comments", QStringLiteral("本程序按现行幕墙规范编写，"), {8, 99, 233, 13});
    Label3 = MakeLabel(Panel1, "Label3", QStringLiteral("计算结果由软件使用者决定，"), {8, 115, 225, 13});
    Label4 = MakeLabel(Panel1, "Label4", QStringLiteral("与软件设计者无关!"), {8, 131, 129, 13});
    MakeWarning(Label4);
    Label7 = MakeLabel(Panel1, "Label7", QStringLiteral("欢迎下载使用!"), {10, 179, 297, 13});
    Label5 = MakeLabel(Panel1, "Label5", QStringLiteral("2004年12月7日"), {216, 216, 97, 13});

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(135, 252, 75, 25);
    // As the default button, OK is pressed by Enter from anywhere in the dialog.
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick() { accept(); }

void TAboutBox::keyPressEvent(QKeyEvent* event) {
    // Accepting and returning here keeps QDialog's handler from rejecting on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zantrel::ui
