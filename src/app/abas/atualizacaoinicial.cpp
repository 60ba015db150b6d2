/*
 * Runs a chain of result downloads. proximoJogo takes one game at a time and fetches its newest
 * contest. proximoConcurso then fetches, one by one with a timer pause between them, the awaited
 * contests older than that one. Each completion callback starts the next step, so only one request
 * is open at a time. The first error ends the chain, and the stored conclusion is called once with
 * the count fetched and the message.
 */
#include "app/abas/atualizacaoinicial.h"

#include "core/concursos.h"

#include <QTimer>

namespace kembra {

AtualizacaoInicial::AtualizacaoInicial(const QString& pastaTrabalho, const QString& baseApi, QObject* parent)
    : QObject(parent), baixador_(pastaTrabalho, baseApi, this) {}

bool AtualizacaoInicial::inicia(std::vector<EsperaDoJogo> jogos, Conclusao conclusao, int pausaMs) {
    // emAndamento is true while conclusao_ is set, so a call during a run returns false.
    if (emAndamento()) return false;
    // Entries with no game, or with a game the API does not serve, are dropped before the run.
    std::erase_if(jogos, [](const EsperaDoJogo& e) { return !e.jogo || !jogoApi(*e.jogo); });
    jogos_ = std::move(jogos);
    conclusao_ = std::move(conclusao);
    pausaMs_ = pausaMs;
    novos_ = 0;
    erro_.clear();
    proximoJogo();
    return true;
}

void AtualizacaoInicial::proximoJogo() {
    if (jogos_.empty() || !erro_.isEmpty()) {
        // The conclusion is moved out and cleared before it is called, so emAndamento is already
        // false and the callback may start a new run.
        Conclusao fim = std::move(conclusao_);
        conclusao_ = nullptr;
        if (fim) fim(novos_, erro_);
        return;
    }
    const EsperaDoJogo espera = std::move(jogos_.front());
    jogos_.erase(jogos_.begin());
    atual_ = espera.jogo;
    // The newest first: it tells how far the waiting contests go.
    baixador_.inicia(*atual_, std::nullopt, [this, espera](const ResultadoBaixaConcurso& r) {
        if (!r.sucesso || r.gravados.empty()) {
            // An empty message gets a default text, so the non-empty erro_ stops the chain.
            erro_ = r.mensagem.isEmpty() ? QStringLiteral("resposta sem concurso") : r.mensagem;
            proximoJogo();
            return;
        }
        ++novos_;
        const int ultimo = static_cast<int>(leInteiro(r.gravados.front().concurso.numero).value_or(0));
        fila_.clear();
        // Only contests older than the newest are queued, in the set's ascending order, up to
        // kMaximoPorJogo; for example, newest 100 with waits {98, 99, 100} queues 98 and 99.
        for (int n : espera.concursos)
            if (n < ultimo && static_cast<int>(fila_.size()) < kMaximoPorJogo) fila_.push_back(n);
        proximoConcurso();
    });
}

void AtualizacaoInicial::proximoConcurso() {
    if (fila_.empty() || !erro_.isEmpty()) {
        proximoJogo();
        return;
    }
    const int n = fila_.front();
    fila_.erase(fila_.begin());
    // A pause between requests, as the history update makes.
    QTimer::singleShot(pausaMs_, this, [this, n] {
        baixador_.inicia(*atual_, n, [this](const ResultadoBaixaConcurso& r) {
            if (r.sucesso)
                ++novos_;
            else
                erro_ = r.mensagem;
            proximoConcurso();
        });
    });
}

} // namespace kembra
