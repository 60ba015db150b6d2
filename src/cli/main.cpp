// kembra-cli: the closure engine without the window.
#include "argumentos.h"
#include "comandos.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>

using namespace kembra::cli;

namespace {

const char* const kUso =
    "Uso: kembra-cli COMANDO [opções]\n"
    "  gerar [--jogo CODIGO] --numeros \"NN NN ...\" [--fixos \"NN ...\"] --marcado K --garantia G\n"
    "        --condicao C [--premios P] [--universo N] [--max N] [--segundos S] [--semente N]\n"
    "        [--usar-matriz] [--pasta-matrizes PASTA] [--filtro ARQUIVO.kbf] [--saida ARQUIVO.txt]\n"
    "        [--ate-garantir]\n"
    "        [--trevos \"NN ...\" [--trevos-bilhete K] [--trevos-garantia G] [--trevos-condicao C]]\n"
    "  filtrar --filtro ARQUIVO.kbf [--jogo CODIGO] [--marcado K] [--fechamento ARQ] [--conferencia ARQ]\n"
    "        [--descartes N] [ARQUIVO]\n"
    "        como \"Aplicar filtro\": \"Não permitir repetições\" compara cada bilhete com os já mantidos\n"
    "        (e com os de --fechamento); um erro de regra não imprime nenhum bilhete (saída 1)\n"
    "  matrizes --jogo CODIGO [--fixo N] [--pasta DIR] [--universo N]\n"
    "  criterio --jogo CODIGO [--universo N] [--apostar N] [--marcado N] [--garantia N] [--condicao N]\n"
    "        [--fixo N] [--premios N]\n"
    "  verificar ARQUIVO [--jogo CODIGO] --numeros \"NN NN ...\" [--fixos \"NN ...\"] --marcado K\n"
    "        --garantia G --condicao C [--premios P] [--completar] [--saida ARQUIVO2] [--threads N]\n"
    "        [--semente N] [--salvar-matriz] [--pasta-matrizes PASTA] [--filtro ARQUIVO.kbf]\n"
    "        [--trevos \"NN ...\" [--trevos-bilhete K]] (Euromillions: todas as combinações das estrelas)\n"
    "  combinar ARQUIVO1 N1 ARQUIVO2 N2\n"
    "  limitar ARQUIVO --quantidade N [--numeros L] [--ordem aleatorio|inicio|fim] [--marcado K]\n"
    "        [--semente N]\n"
    "  baixar URL ARQUIVO\n"
    "  volantes ARQUIVO --jogo CODIGO [--modelo \"Modelo 2018\"] [--modo papel|a6|oficial|a6folha]\n"
    "        [--margem-topo MM --margem-esquerda MM] [--teimosinha N] [--cotas S] [--espelho] [--economica]\n"
    "        [--identificacao TEXTO] [--meses \"3 7\" --sequencial|--aleatorio [--semente N]] [--trevos ARQ]\n"
    "        [--online ARQ] [--valor \"R$ 1,00\"] (--pdf SAIDA.pdf | --png PASTA [--dpi N] | --celulas)\n"
    "  bolao ARQUIVO --jogo CODIGO --cotas N [--trevos ARQ] [--preco \"5,00\"]\n"
    "  online ARQUIVO --jogo CODIGO (--meses \"DEZ\" | --times \"5 12\") [--sequencial | --aleatorio\n"
    "        [--semente N]] [--trevos ARQ]\n"
    "  resultados baixar (--jogo CODIGO [--concurso N] | --todos)\n"
    "  resultados mostrar --jogo CODIGO --concurso N [--segundo]\n"
    "  resultados historico --jogo CODIGO [--ate N] [--pausa MS] [--tentativas N]\n"
    "  resultados importar --jogo CODIGO ARQUIVO.csv\n"
    "  resultados carregar --jogo CODIGO [--de A] [--a B] [--segundo]\n"
    "  resultados pacote --jogo CODIGO\n"
    "  csn --n N --k K (--combinacao \"NN ...\" | --indice S | --aleatorio [--semente S])\n"
    "        o CSN da combinação, a combinação do CSN, ou um CSN sorteado e sua combinação\n"
    "  equalizar --numeros \"NN ...\" --por-bilhete K (--repeticoes R | --individuais \"R1 R2 ...\")\n"
    "        [--semente S]\n"
    "  padroes filtros --jogo CODIGO (--concurso N | --numeros \"NN ...\") [--padroes ARQUIVO]\n"
    "        as linhas .kbf \"Manter\" que o resultado cria, uma por padrão\n"
    "  loteca gerar --selecao \"X00 XX0 XXX ...\" [--duplos D] [--triplos T] --garantia G\n"
    "        [--filtro F.loteca] [--semente S]\n"
    "  loteca conferir ARQUIVO --resultado \"X00 0X0 ...\"\n"
    "  loteca filtrar ARQUIVO --filtro F.loteca\n"
    "  lotogol gerar --selecao \"01 0+ 1 2 ...\" --garantia G [--filtro F.lotogol]\n"
    "  lotogol conferir ARQUIVO --resultado \"1x0 2x2 0x+ 3x1 +x0\" [--detalhar]\n"
    "  lotogol filtrar ARQUIVO --filtro F.lotogol\n"
    "  supersete gerar --selecao \"5 07 1 ...\" --garantia G [--numeros N] [--filtro F.supersete] [--semente S]\n"
    "  supersete conferir ARQUIVO --resultado \"3 5 1 5 2 7 4\" [--detalhar]\n"
    "  supersete online ARQUIVO\n"
    "  supersete filtrar ARQUIVO --filtro F.supersete\n"
    "  matriz compactar --v V --k K --t T --m M [--premios L] [--pasta DIR] [--segundos S] [--sem-matriz]\n"
    "        [--nao-gravar] [--intensiva] [--semente N]\n"
    "  matriz cobertura --v V --k K --t T --m M [--pasta DIR] [--semente N]\n"
    "  matriz verificar ARQUIVO --v V --k K --t T --m M [--premios L]\n"
    "  estatisticas --jogo CODIGO --resultados ARQ (--frequencia | --atraso | --somas | --csn\n"
    "        | --conjuntos K [--minimo M] [--maximos] | --ciclos [--detalhar] [--padrao \"NN ...\"]\n"
    "        [--filtro F.kbf]) [--grafico ARQ.png|.svg]\n"
    "  conferir ARQ --jogo CODIGO (--resultado \"NN NN ...\" [--trevos \"NN NN\"] | --resultados ARQ\n"
    "        | --simular N [--todos | --variaveis V --fixos F] [--numeros L] [--numeros-fixos L]\n"
    "        [--semente S]) [--detalhar \"OP H\"] [--concurso N [--segundo]] [--garantia G --premios P]\n"
    "        [--lista-trevos ARQ] [--sorteados N] [--universo N] [--threads T]\n"
    "  analisar --jogo CODIGO --resultados ARQ (--numeros \"NN NN ...\" | --fechamento ARQ\n"
    "        [--somente-condicao] [--ordena COLUNA]) [--garantia G --condicao C]\n"
    "  transformar ARQUIVO --garantia G\n"
    "Os arquivos de bilhetes aceitam qualquer texto com números; linhas com \"//\" são comentários.\n";

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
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
    };
    try {
        if (args.empty() || args[0] == "--ajuda" || args[0] == "-h" || args[0] == "--help") {
            std::cerr << kUso;
            return args.empty() ? 2 : 0;
        }
        const auto it = comandos.find(args[0]);
        if (it == comandos.end()) throw ErroUso{"Comando desconhecido: \"" + args[0] + "\"."};
        const int status = it->second({args.begin() + 1, args.end()});
        // Every command: output lost on a full disk or a closed pipe is a failure, never a silent cut.
        std::cout.flush();
        if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::cerr << "Erro: Não foi possível escrever na saída padrão.\n";
            return status == 0 ? 1 : status;
        }
        return status;
    } catch (const ErroUso& e) {
        std::cerr << "Erro: " << e.mensagem << '\n' << kUso;
        return 2;
    } catch (const ErroArquivo& e) {
        std::cerr << "Erro: " << e.mensagem << '\n';
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "Erro inesperado: " << e.what() << '\n';
        return 1;
    }
}
