// kembra-cli: the closure engine without the window.
#include "ajuda.h"
#include "argumentos.h"
#include "comandos.h"
#include "core/versao.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>

using namespace kembra::cli;

namespace {

// The same three spellings are checked for the first argument and for any argument after the
// command.
bool pedeAjuda(const std::string& a) {
    return a == "--help" || a == "-h" || a == "--ajuda";
}

} // namespace

int main(int argc, char** argv) {
    // The per-user data folder (log) is the window's: the name must be known before any command runs.
    QCoreApplication::setApplicationName(QStringLiteral("KEMBRA"));
    preparaConsole();
    std::vector<std::string> args = argumentosDoPrograma(argc, argv);
    const std::map<std::string, std::function<int(const std::vector<std::string>&)>> comandos = {
        {"gerar", comandoGerar},
        {"criterio", comandoCriterio},
        {"verificar", comandoVerificar},
        {"matrizes", comandoMatrizes},
        {"filtrar", comandoFiltrar},
        {"baixar", comandoBaixar},
        {"combinar", comandoCombinar},
        {"limitar", comandoLimitar},
        {"volantes", comandoVolantes},
        {"bolao", comandoBolao},
        {"online", comandoOnline},
        {"resultados", comandoResultados},
        {"csn", comandoCsn},
        {"equalizar", comandoEqualizar},
        {"padroes", comandoPadroes},
        {"loteca", comandoLoteca},
        {"lotogol", comandoLotogol},
        {"supersete", comandoSuperSete},
        {"matriz", comandoMatriz},
        {"estatisticas", comandoEstatisticas},
        {"conferir", comandoConferir},
        {"analisar", comandoAnalisar},
        {"transformar", comandoTransformar},
        {"apostas", comandoApostas},
    };
    // comando stays empty until a known command is found, so earlier usage errors point to the
    // general --help.
    std::string comando;
    try {
        // Before or after the command, as scripts put it first.
        tiraPastaTrabalho(args);
        // With no arguments, the list goes to stderr and the status is 2, as for a usage error.
        if (args.empty()) {
            std::cerr << textoListaComandos();
            return 2;
        }
        if (args[0] == "--version" || args[0] == "-V") {
            std::cout << "kembra-cli " << kembra::kVersaoCompleta << '\n';
            return 0;
        }
        if (pedeAjuda(args[0])) {
            std::cout << textoListaComandos();
            return 0;
        }
        const auto it = comandos.find(args[0]);
        if (it == comandos.end()) throw ErroUso{"Comando desconhecido: \"" + args[0] + "\"."};
        comando = args[0];
        std::vector<std::string> resto(args.begin() + 1, args.end());
        // Help anywhere after the command wins over running it; a command without its own help
        // text shows the command list instead.
        if (std::any_of(resto.begin(), resto.end(), pedeAjuda)) {
            const AjudaComando* ajuda = ajudaDe(comando);
            std::cout << (ajuda ? textoAjuda(*ajuda) : textoListaComandos());
            return 0;
        }
        const int status = it->second(resto);
        // Every command: output lost on a full disk or a closed pipe is a failure, never a silent cut.
        std::cout.flush();
        if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::cerr << "Erro: Não foi possível escrever na saída padrão.\n";
            // A failing command keeps its own status; a successful one becomes 1 when its output
            // was lost.
            return status == 0 ? 1 : status;
        }
        return status;
    } catch (const ErroUso& e) {
        std::cerr << "Erro: " << e.mensagem << '\n'
                  << "Use kembra-cli " << (comando.empty() ? std::string() : comando + " ") << "--help\n";
        return 2;
    } catch (const ErroArquivo& e) {
        std::cerr << "Erro: " << e.mensagem << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "Erro: " << e.what() << '\n';
        return 1;
    }
}
