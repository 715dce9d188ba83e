#include "main_window/main.h"

namespace zelvar {

QString Main::DefaultLogFolder() { return QStringLiteral("C:/"); }

}  // namespace zelvar
