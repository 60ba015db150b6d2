// The kembra-cli commands; each returns the exit status and throws ErroUso on bad arguments.
#pragma once

#include <string>
#include <vector>

namespace kembra::cli {

int comandoGerar(const std::vector<std::string>& args);
int comandoCriterio(const std::vector<std::string>& args);
int comandoVerificar(const std::vector<std::string>& args);
int comandoMatrizes(const std::vector<std::string>& args);
int comandoFiltrar(const std::vector<std::string>& args);
int comandoBaixar(const std::vector<std::string>& args);
int comandoCombinar(const std::vector<std::string>& args);
int comandoLimitar(const std::vector<std::string>& args);
int comandoVolantes(const std::vector<std::string>& args);
int comandoBolao(const std::vector<std::string>& args);
int comandoOnline(const std::vector<std::string>& args);

// Contest store and result histories.
int comandoResultados(const std::vector<std::string>& args);
int comandoCsn(const std::vector<std::string>& args);
int comandoEqualizar(const std::vector<std::string>& args);
int comandoPadroes(const std::vector<std::string>& args);

// Loteca, Lotogol and Super Sete.
int comandoLoteca(const std::vector<std::string>& args);
int comandoLotogol(const std::vector<std::string>& args);
int comandoSuperSete(const std::vector<std::string>& args);

int comandoMatriz(const std::vector<std::string>& args);
// Statistics over a results list, with charts.
int comandoEstatisticas(const std::vector<std::string>& args);
// Conference of a closure and number analysis.
int comandoConferir(const std::vector<std::string>& args);
int comandoAnalisar(const std::vector<std::string>& args);

// Reduces a game to tickets that pairwise share fewer than a guarantee.
int comandoTransformar(const std::vector<std::string>& args);

// The ledger of bets ("Minhas apostas").
int comandoApostas(const std::vector<std::string>& args);

} // namespace kembra::cli
