// The ledger of "Minhas apostas": an SQLite file in the player's data folder, shared by the window and the
// command line. Every change is one transaction; a busy file is waited for briefly; a damaged file is moved
// aside untouched and reported, never replaced by an empty ledger behind the player's back; an older schema
// is copied aside before it is migrated.
#pragma once

#include "core/apostas.h"

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kembra {

class ArmazemConcursos;

// Why the ledger cannot be used, ready to show (it names the file).
class ErroLivro : public std::runtime_error {
public:
    enum class Tipo { Ocupado, Danificado, Inacessivel, VersaoNova, Gravacao };
    ErroLivro(Tipo tipo, const QString& mensagem, const QString& detalhe = {});
    Tipo tipo() const { return tipo_; }
    QString mensagem() const { return QString::fromUtf8(what()); }
    // The driver's own words, for a damaged file.
    const QString& detalhe() const { return detalhe_; }

private:
    Tipo tipo_;
    QString detalhe_;
};

inline constexpr int kVersaoLivro = 2;

struct FiltroApostas {
    std::string jogo;       // empty: every game
    bool pendentes = false; // only bets still waiting for a result or a prize value
};

// What checking the pending bets did.
struct ResumoConferencia {
    int apostas = 0;     // bets looked at
    int atualizadas = 0; // bets whose checks changed
    int sorteios = 0;    // draws checked that were not stored before
    int concluidas = 0;  // bets that became "conferida"
};

class LivroApostas {
public:
    // "apostas.sqlite" in pastaDadosUsuario().
    static QString caminhoPadrao();
    // Opens the ledger, creating or migrating it; throws ErroLivro.
    explicit LivroApostas(const QString& caminho = caminhoPadrao(), int esperaMs = 5000);
    ~LivroApostas();
    LivroApostas(const LivroApostas&) = delete;
    LivroApostas& operator=(const LivroApostas&) = delete;

    const QString& caminho() const { return caminho_; }
    int versao() const;
    // Where the file was copied before the last migration; empty when none ran.
    const QString& copiaMigracao() const { return copiaMigracao_; }

    // The bet (id ignored) with its tickets, whole or not at all; returns its id.
    std::int64_t registra(const Aposta& a);
    bool remove(std::int64_t id);
    std::vector<ApostaConferida> apostas(const FiltroApostas& filtro = {}) const;
    // Replaces the stored checks of the bet by these (checking again stores the same).
    void gravaConferencias(std::int64_t id, const std::vector<ConferenciaSorteio>& conferencias);

    // Checks every pending bet (of a game, or all) against the contest store.
    ResumoConferencia confere(const ArmazemConcursos& concursos, const std::string& jogo = {});

private:
    void abre();
    void criaOuMigra();
    void fecha();
    [[noreturn]] void desvia(const QString& motivo);
    QString conexao_;
    QString caminho_;
    QString copiaMigracao_;
    int esperaMs_;
};

// A pending bet: contests without results, or a prize still to confirm.
bool pendente(const ApostaConferida& a);

// The status line after a check; empty when nothing changed.
QString textoConferencia(const ResumoConferencia& r);

} // namespace kembra
