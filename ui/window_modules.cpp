/*
 * Finds a shared library in the program's folder, then in the modules folder joined to it, and
 * returns its entry function's result.
 */
#include "window_modules.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace zantrel::ui {

const void* LoadWindowModule(const char* file, const char* entry) {
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString name = QLatin1String(file);
    for (const QString& candidate :
         {folder.filePath(name), QDir::cleanPath(folder.filePath(QStringLiteral(ZANTREL_MODULES_DIR "/") + name))}) {
        void* module = ::dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) continue;
        using TEntry = const void* (*)();
        // A library lacking the entry is closed and the next place is tried. A library that has it
        // stays loaded, since the returned pointer lives in it.
        if (const auto function = reinterpret_cast<TEntry>(::dlsym(module, entry))) return function();
        ::dlclose(module);
    }
    return nullptr;
}

}  // namespace zantrel::ui
