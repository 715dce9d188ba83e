// Qt's own texts in the user's language, from Debian's Qt translations.
#include "app/start/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace zelvar {

QTranslator* InstallToolkitTranslations(QCoreApplication& app, const QLocale& locale) {
  auto translator = std::make_unique<QTranslator>(&app);
  // qtbase holds the texts of the widgets; the catalogue "qt" would also pull in modules
  // that Zelvar does not use.
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

}  // namespace zelvar
