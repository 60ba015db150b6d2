// "Atualizar resultados ao iniciar": in the background, for each game with pending bets, the newest contest
// and every contest those bets still wait for, one request at a time; the window is never held up.
#pragma once

#include "core/catalogo.h"
#include "platform/resultadosdownload.h"

#include <QObject>
#include <QString>

#include <functional>
#include <set>
#include <vector>

namespace kembra {

// A game and the contests its pending bets wait for (missing, or a prize still to confirm).
struct EsperaDoJogo {
    const TModalidade* jogo = nullptr;
    std::set<int> concursos;
};

class AtualizacaoInicial : public QObject {
    Q_OBJECT

public:
    // Contests fetched and, when some request failed, its message.
    using Conclusao = std::function<void(int novos, const QString& erro)>;

    AtualizacaoInicial(const QString& pastaTrabalho, const QString& baseApi, QObject* parent = nullptr);
    // False while a run is going on.
    bool inicia(std::vector<EsperaDoJogo> jogos, Conclusao conclusao, int pausaMs = 500);
    bool emAndamento() const { return static_cast<bool>(conclusao_); }

    // At most this many contests per game; a longer gap is the job of "Atualizar histórico".
    static constexpr int kMaximoPorJogo = 30;

private:
    void proximoJogo();
    void proximoConcurso();

    BaixaResultados baixador_;
    int pausaMs_ = 500;
    const TModalidade* atual_ = nullptr;
    std::vector<EsperaDoJogo> jogos_;
    std::vector<int> fila_;
    Conclusao conclusao_;
    int novos_ = 0;
    QString erro_;
};

} // namespace kembra
