#pragma once
// The projects opened or saved last and the folder of the last one, kept in
// the user's settings (QSettings, organisation "Zantrel", application
// "zantrel": ~/.config/Zantrel/zantrel.conf), so that the next run offers
// them again.
//   Add("/p/A.zantrel"), Add("/p/B.zantrel"), Add("/p/A.zantrel")
//     -> Paths() {"/p/A.zantrel", "/p/B.zantrel"}, LastFolder() "/p"

#include <QString>
#include <QStringList>

namespace zantrel::ui {

class TRecentProjects {
public:
    static constexpr int kMaxCount = 8;

    // The newest first, at most kMaxCount, each once.
    QStringList Paths() const;
    // Puts the file at the front (absolute), once, and remembers its folder.
    void Add(const QString& path);
    // The folder of the project opened or saved last, or empty.
    QString LastFolder() const;
};

}  // namespace zantrel::ui
