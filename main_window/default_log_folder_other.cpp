#include <QDir>

#include "main_window/main.h"

namespace zelvar {

// Without a drive C:, the log goes to the user's home folder.
QString Main::DefaultLogFolder() { return QDir::homePath() + QLatin1Char('/'); }

}  // namespace zelvar
