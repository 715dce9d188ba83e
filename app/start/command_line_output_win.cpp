// The command line's texts on Windows, where a GUI program starts without a console.

#include <windows.h>

#include <QtCore/private/qcoreapplication_p.h>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include "app/start/command_line.h"

namespace zelvar {

bool ShowCommandLineText(const QString& text, bool error) {
  QString lines = text;
  lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  // Redirected to a file or a pipe: that handle came with the process.
  HANDLE out = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  bool ownHandle = false;
  if (out == nullptr || out == INVALID_HANDLE_VALUE || GetFileType(out) == FILE_TYPE_UNKNOWN) {
    out = INVALID_HANDLE_VALUE;
    // Started from a command prompt: its console.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
      out = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
      ownHandle = out != INVALID_HANDLE_VALUE;
    }
  }
  if (out != INVALID_HANDLE_VALUE) {
    DWORD mode = 0;
    DWORD written = 0;
    BOOL ok = FALSE;
    if (GetConsoleMode(out, &mode)) {
      ok = WriteConsoleW(out, reinterpret_cast<const wchar_t*>(lines.utf16()), DWORD(lines.size()),
                         &written, nullptr);
    } else {
      const QByteArray bytes = lines.toUtf8();
      ok = WriteFile(out, bytes.constData(), DWORD(bytes.size()), &written, nullptr);
    }
    if (ownHandle) CloseHandle(out);
    return ok != FALSE;
  }
  // Started from Explorer or a shortcut: no console to write to.
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
              reinterpret_cast<const wchar_t*>(QCoreApplication::applicationName().utf16()),
              MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
  return true;
}

bool ShowHelpAll(QCommandLineParser& parser, QCoreApplication& app) {
  // Qt's --help-all lists these after the parser's own; Qt gives them only through the
  // application object's private side.
  QList<QCommandLineOption> qtOptions;
  static_cast<QCoreApplicationPrivate*>(QObjectPrivate::get(&app))->addQtOptions(&qtOptions);
  parser.addOptions(qtOptions);
  return ShowCommandLineText(parser.helpText(), false);
}

const char* TextOnlyPlatform() { return "windows"; }

}  // namespace zelvar
