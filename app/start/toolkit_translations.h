#pragma once

// Qt's own texts in the user's language: the standard context menu of the boxes, the
// buttons of message boxes, the command line's help. Zelvar's own texts have no
// translations and stay as they are.

#include <QLocale>

class QCoreApplication;
class QTranslator;

namespace zelvar {

// Installs Qt's translation for `locale` (by default the user's, from LANGUAGE, LC_ALL,
// LC_MESSAGES or LANG) from the folder where Qt keeps its translations. Returns the
// translator, owned by `app` (deleting it uninstalls it), or nullptr when no translation
// for that language is installed.
QTranslator* InstallToolkitTranslations(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace zelvar
