// The online bet list, for copying into the operator's online betting; the Timemania slip reads its lines.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace kembra {

class EditorTexto;

class JanelaOnline : public QWidget {
    Q_OBJECT
public:
    explicit JanelaOnline(QWidget* pai = nullptr);

    void defineLinhas(const std::vector<std::string>& linhas);
    std::vector<std::string> linhas() const;

private:
    QLabel* instrucoes_ = nullptr;
    EditorTexto* lista_ = nullptr;
    QPushButton* fechar_ = nullptr;
};

} // namespace kembra
