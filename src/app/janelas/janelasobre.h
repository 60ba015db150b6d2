// "Sobre o KEMBRA": created when opened, freed when closed.
#pragma once

#include <QDialog>

namespace kembra {

class JanelaSobre : public QDialog {
    Q_OBJECT

public:
    // `pastaTrabalho`: the folder in use, shown so a player knows where the files are.
    explicit JanelaSobre(const QString& pastaTrabalho, QWidget* parent = nullptr);
};

// Splash shown while the windows are being created.
class JanelaAbertura : public QWidget {
    Q_OBJECT

public:
    JanelaAbertura();
};

} // namespace kembra
