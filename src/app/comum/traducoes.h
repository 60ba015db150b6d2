// The program speaks Brazilian Portuguese, Qt's own dialogs, buttons and context menus included.
#pragma once

class QCoreApplication;

namespace kembra {

// pt_BR as the default locale and Qt's "qtbase" translation installed; false when the translation is
// missing (Qt's texts then stay in English).
bool carregaTraducoes(QCoreApplication& app);

} // namespace kembra
