// The data installed with the program as the command line finds it.
#pragma once

#include <QString>

namespace kembra::cli {

// The locator needs an application object to know the program's own folder, and most commands run
// without one: a short-lived one is made for the look-up.
QString pastaDadosCli();

} // namespace kembra::cli
