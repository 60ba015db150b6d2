// Argument reading shared by the kembra-cli commands.
#pragma once

#include "core/arquivos.h"
#include "core/bilhete.h"
#include "core/catalogo.h"
#include "core/filtros.h"
#include "core/validacao.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kembra {
struct PlanoVerificacao;
}

namespace kembra::cli {

// The program's arguments in UTF-8 whatever the system's code page (Windows gives them in UTF-16).
std::vector<std::string> argumentosDoPrograma(int argc, char** argv);
// A Windows console shows the UTF-8 the program writes; nothing to do elsewhere.
void preparaConsole();

// Takes "--pasta-trabalho DIR" (or "=DIR") out of the arguments of any command and makes that folder the
// one pastaTrabalho() gives.
void tiraPastaTrabalho(std::vector<std::string>& args);
// The work folder (contests, results, matrices): --pasta-trabalho, else the default of pastas.h.
QString pastaTrabalho();

// A bad argument: printed as "Erro: " + mensagem, exit status 2.
struct ErroUso {
    std::string mensagem;
};

// A file that cannot be read or written: printed as "Erro: " + mensagem alone, exit status 1.
struct ErroArquivo {
    std::string mensagem;
};

// Options "--name value" or "--name=value" and flags "--name" (listed in `sinalizadores`), each at most once;
// anything else is an error.
class Opcoes {
public:
    Opcoes(const std::vector<std::string>& args, const std::set<std::string>& comValor,
           const std::set<std::string>& sinalizadores = {}, std::vector<std::string>* posicionais = nullptr);
    bool tem(const std::string& nome) const { return valores_.contains(nome) || flags_.contains(nome); }
    const std::string& valor(const std::string& nome) const;
    void exige(std::initializer_list<const char*> nomes) const;
    std::int64_t inteiro(const std::string& nome, std::int64_t minimo, std::int64_t maximo) const;
    std::int64_t inteiro(const std::string& nome, std::int64_t minimo, std::int64_t maximo, std::int64_t padrao) const;

private:
    std::map<std::string, std::string> valores_;
    std::set<std::string> flags_;
};

std::int64_t inteiro(const std::string& opcao, const std::string& valor, std::int64_t minimo, std::int64_t maximo);
// Numbers separated by blanks, commas, semicolons or dashes; "00" and "100" are both 100; each within 1..universo.
std::vector<int> numeros(const std::string& opcao, const std::string& texto, int universo);
// Ticket text (leading space, ascending, two digits) of a list of numbers.
std::string textoDosNumeros(std::vector<int> v);
// Refuses a number that stands twice across the lists.
void semRepeticao(const std::vector<int>& variaveis, const std::vector<int>& fixos);

// The game of --jogo (or `padrao` when absent; an empty `padrao` makes --jogo required).
// --universo is accepted only for the game whose pool the user sets.
const TModalidade& leJogo(const Opcoes& op, std::string_view padrao);

// The criterion as the numbers and options give it: apostar and fixo follow from --numeros and
// --fixos; a criterion that contradicts them is refused.
struct CriterioLido {
    const TModalidade* jogo = nullptr;
    int universo = 100;
    TCriterio criterio;
    std::vector<std::string> tabelavariaveis;
    std::string fixos;
};
CriterioLido leCriterio(const Opcoes& op, std::string_view jogoPadrao);
// Options leCriterio reads.
inline const std::set<std::string> kOpcoesCriterio = {"--jogo",     "--universo", "--numeros", "--fixos",
                                                      "--marcado",  "--garantia", "--condicao", "--premios"};

// The matrix folder of --pasta-matrizes, "Kembra_Matrizes" in the work folder by default.
std::string pastaMatrizes(const Opcoes& op);
std::string pastaMatrizesPadrao();

// Lines of a text file (UTF-8, Windows-1252 or UTF-16 with BOM); ErroArquivo when it cannot be read or is
// not text.
std::vector<std::string> linhasDe(const std::string& arquivo);
// Tickets of a file, or of the standard input (read as a file is) when `arquivo` is empty: every line with
// numbers, or with `marcado` > 0 only the lines of that many numbers.
LeituraBilhetes leBilhetesDe(const std::string& arquivo, int marcado, int universo = 0);
// One ticket a line, without the leading blank, on standard output; ErroArquivo when the output fails
// (a full disk behind a redirection).
void imprimeBilhete(std::string_view bilhete);
void terminaSaida();
void imprimeBilhetes(const std::vector<std::string>& bilhetes);

// Every entry of a ".kbf" filter file, active; ErroArquivo when the file cannot be read, ErroUso when an
// entry cannot.
std::vector<EntradaFiltro> leFiltroKbf(const std::string& arquivo);
// What filtrar and estatisticas say of a filter file without a single valid entry.
std::string textoSemFiltros(const std::string& arquivo);
// The --filtro of gerar and verificar, or null without it. Kind 13 compares with the tickets it keeps, which
// are the closure as it grows; a rule error raises `parado`.
std::unique_ptr<AvaliadorFiltro> filtroDaOpcao(const Opcoes& op, int universo, int marcado,
                                               std::atomic<bool>& parado);
// Rule messages and the discard count on standard error; 1 when a rule error stopped the run.
int relataFiltro(const AvaliadorFiltro& filtro, std::size_t descartes);

// --saida of gerar and verificar: the closure file with its header, replaced all or nothing; false, with the
// message on standard error, when it cannot be written.
// The trevo lines go in as "MM" lines (+Milionária only, as the window saves them).
bool gravaFechamento(const std::string& arquivo, const CriterioLido& lido, const TCriterio& criterio,
                     const std::vector<std::string>& bilhetes, const std::vector<std::string>& trevos = {});

// Stop flag raised by Ctrl+C (SIGINT) and SIGTERM once instalaParar has run.
std::atomic<bool>& paradoGlobal();
void instalaParar();
inline constexpr int kStatusInterrompido = 130; // as a shell reports a command ended by Ctrl+C

// Where a sample proves no guarantee (matrices, generation until guaranteed), a full check over the time
// budget is refused unless --completa asks for it: how long it would take, and why no sample instead.
std::string recusaVerificacaoLonga(const PlanoVerificacao& p);

} // namespace kembra::cli
