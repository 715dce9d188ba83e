// Qt's own texts in the user's language: the boxes' standard context menu reads in it,
// Zelvar's own entry stays as it is. Runs with LANG=de_DE.UTF-8 and no other locale
// variable, so the user's locale is German.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "app/start/toolkit_translations.h"
#include "fault_report/fault_report.h"
#include "main_window/main.h"
#include "tests/support/modal_watch.h"

namespace {

// The menu's entries without their keys ("&Copy\tCtrl+C" gives "&Copy"); separators are
// left out.
QStringList Entries(const QMenu& menu) {
  QStringList entries;
  // An entry that shows no keys has no tab in its text, and section() then returns the text whole.
  for (const QAction* action : menu.actions())
    if (!action->isSeparator()) entries << action->text().section(QLatin1Char('\t'), 0, 0);
  return entries;
}

// Qt looks up the entries' texts when it creates the menu, so each call makes a new box and menu
// and sees the translators installed at that moment. The caller owns the menu; declared after the
// box, it is deleted first.
QStringList StandardMenuOfABox() {
  QLineEdit box;
  box.setText(QStringLiteral("255"));
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  return Entries(*menu);
}

// Qt's untranslated texts in menu order. The lists are compared whole, so order and ampersands
// count too.
const QStringList kEnglish = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};

}  // namespace

class ToolkitTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void StandardMenuInTheLocalesLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("German") << "de_DE" << true
                            << QStringList{"&Rückgängig",    "Wieder&herstellen", "&Ausschneiden",
                                           "&Kopieren",      "Einf&ügen",         "Löschen",
                                           "Alles auswählen"};
    QTest::newRow("French") << "fr_FR" << true
                            << QStringList{"&Annuler", "&Rétablir", "Co&uper",          "Cop&ier",
                                           "Co&ller",  "Supprimer", "Tout sélectionner"};
    QTest::newRow("Russian") << "ru_RU" << true
                             << QStringList{"&Отменить действие", "&Повторить действие",
                                            "&Вырезать",          "&Копировать",
                                            "В&ставить",          "Удалить",
                                            "Выделить всё"};
    // Only the Brazilian file exists: the country picks it.
    QTest::newRow("Brazilian Portuguese")
        << "pt_BR" << true << QStringList{"&Desfazer", "&Refazer", "Recor&tar",      "&Copiar",
                                          "C&olar",    "Excluir",  "Selecionar tudo"};
    // A translator is expected here although the texts stay the same as without one.
    QTest::newRow("English") << "en_GB" << true << kEnglish;
    QTest::newRow("C") << "C" << false << kEnglish;
    QTest::newRow("no translation of Qt (Swahili)") << "sw_KE" << false << kEnglish;
  }

  void StandardMenuInTheLocalesLanguage() {
    QFETCH(QString, locale);
    QFETCH(bool, found);
    QFETCH(QStringList, entries);
    // Must stay alive until the menu has been read: once it is deleted, the texts are English
    // again.
    const std::unique_ptr<QTranslator> translator(
        zelvar::InstallToolkitTranslations(*qApp, QLocale(locale)));
    QCOMPARE(translator != nullptr, found);
    QCOMPARE(StandardMenuOfABox(), entries);
  }

  void UsersLocaleFromTheEnvironment() {
    // LC_ALL would take precedence over LANG, so both are checked before the locale is relied on.
    QCOMPARE(qgetenv("LANG"), QByteArray("de_DE.UTF-8"));
    QVERIFY(qEnvironmentVariableIsEmpty("LC_ALL"));
    const std::unique_ptr<QTranslator> translator(zelvar::InstallToolkitTranslations(*qApp));
    QVERIFY(translator);
    // Index 3 is Copy, the fourth entry. For a shorter list value() gives an empty string, so the
    // comparison fails instead of reading out of range.
    QCOMPARE(StandardMenuOfABox().value(3), QStringLiteral("&Kopieren"));
  }

  // The window's own box menu: the standard entries in German, Paste Number in English
  // right after the standard Paste, whose keys now read "Strg+V".
  void WindowMenuKeepsZelvarsEntry() {
    const std::unique_ptr<QTranslator> translator(
        zelvar::InstallToolkitTranslations(*qApp, QLocale(QStringLiteral("de_DE"))));
    QVERIFY(translator);
    zelvar::FaultReport report(QDir::tempPath());
    zelvar::Main window(report);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("TextDec"));
    QVERIFY(box);
    emit box->customContextMenuRequested(QPoint(5, 5));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    const QStringList entries = Entries(*menu);
    const qsizetype paste = entries.indexOf(QStringLiteral("Einf&ügen"));
    QVERIFY2(paste >= 0, qPrintable(entries.join(", ")));
    QCOMPARE(entries.value(paste + 1), QStringLiteral("Paste &Number"));
    QStringList texts;
    for (const QAction* action : menu->actions()) texts << action->text();
    QVERIFY2(texts.contains(QStringLiteral("&Kopieren\tStrg+C")), qPrintable(texts.join(" | ")));
    QVERIFY(entries.contains(QStringLiteral("Alles auswählen")));
    menu->close();
  }
};

QTEST_MAIN(ToolkitTranslationsTest)
#include "toolkit_translations_test.moc"
