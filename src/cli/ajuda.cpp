/*
 * Keeps the help text of every kembra-cli command in one table and formats it into the two help
 * screens. ajudas builds the table once, on first use, as a function-local static, so the
 * string_view fields point into string literals that last for the whole run and the pointer
 * ajudaDe hands out never dangles. ajudaDe finds an entry by its exact name, textoListaComandos
 * walks the table in its stored order for the general list, and textoAjuda lays out a single
 * entry. Both screens end with the same block of options that every command accepts.
 */
#include "ajuda.h"

namespace kembra::cli {

// The table is built on the first call and every later call returns the same vector, so callers
// may keep references or pointers into it. The order of the entries is the order in which
// textoListaComandos prints the commands, so a new command goes where it should appear in that
// list.
const std::vector<AjudaComando>& ajudas() {
    // Each entry is {nome, resumo, uso, exemplo}. The uso lines begin with two blanks and end with
    // a newline because textoAjuda copies them unchanged under "Uso:"; the exemplo has neither,
    // since textoAjuda adds the indent and the line ends. A command with subcommands, such as
    // resultados or matriz, keeps them all in one entry, so help is asked per command name only. A
    // name must stay under 14 characters, or textoListaComandos cuts it and it runs into its
    // summary.
    static const std::vector<AjudaComando> lista = {
        {"gerar", "gera um fechamento com garantia",
         "  gerar [--jogo CODIGO] --numeros \"NN NN ...\" [--fixos \"NN ...\"] --marcado K --garantia G\n"
         "        --condicao C [--premios P] [--universo N] [--max N] [--segundos S] [--semente N]\n"
         "        [--usar-matriz] [--pasta-matrizes PASTA] [--filtro ARQUIVO.kbf] [--saida ARQUIVO.txt]\n"
         "        [--ate-garantir [--tempo-maximo S] [--completa]]\n"
         "        [--trevos \"NN ...\" [--trevos-bilhete K] [--trevos-garantia G] [--trevos-condicao C]]\n",
         "kembra-cli gerar --jogo MS --numeros \"01 02 03 04 05 06 07 08 09 10\" --marcado 6 --garantia 4 "
         "--condicao 6 --segundos 10"},
        {"criterio", "mostra o critério ajustado às regras do jogo",
         "  criterio --jogo CODIGO [--universo N] [--apostar N] [--marcado N] [--garantia N] [--condicao N]\n"
         "        [--fixo N] [--premios N]\n",
         "kembra-cli criterio --jogo MS --apostar 10 --marcado 6 --garantia 4 --condicao 6"},
        {"verificar", "confere a garantia de um fechamento e o completa",
         "  verificar ARQUIVO [--jogo CODIGO] --numeros \"NN NN ...\" [--fixos \"NN ...\"] --marcado K\n"
         "        --garantia G --condicao C [--premios P] [--completar] [--saida ARQUIVO2] [--threads N]\n"
         "        [--semente N] [--salvar-matriz] [--pasta-matrizes PASTA] [--filtro ARQUIVO.kbf]\n"
         "        [--trevos \"NN ...\" [--trevos-bilhete K]] (Euromillions: todas as combinações das estrelas)\n",
         "kembra-cli verificar jogos.txt --jogo MS --numeros \"01 02 03 04 05 06 07 08 09 10\" --marcado 6 "
         "--garantia 4 --condicao 6 --completar"},
        {"matrizes", "lista as matrizes gravadas de um jogo",
         "  matrizes --jogo CODIGO [--fixo N] [--pasta DIR] [--universo N]\n",
         "kembra-cli matrizes --jogo LF"},
        {"filtrar", "aplica um filtro .kbf a uma lista de bilhetes",
         "  filtrar --filtro ARQUIVO.kbf [--jogo CODIGO] [--marcado K] [--fechamento ARQ] [--conferencia ARQ]\n"
         "        [--descartes N] [ARQUIVO]\n"
         "        como \"Aplicar filtro\": \"Não permitir repetições\" compara cada bilhete com os já mantidos\n"
         "        (e com os de --fechamento); um erro de regra não imprime nenhum bilhete (saída 1)\n",
         "kembra-cli filtrar --filtro pares.kbf --jogo MS jogos.txt"},
        {"combinar", "combina os bilhetes de dois arquivos",
         "  combinar ARQUIVO1 N1 ARQUIVO2 N2\n",
         "kembra-cli combinar a.txt 3 b.txt 3"},
        {"limitar", "escolhe parte dos bilhetes de um arquivo",
         "  limitar ARQUIVO --quantidade N [--numeros L] [--ordem aleatorio|inicio|fim] [--marcado K]\n"
         "        [--semente N]\n",
         "kembra-cli limitar jogos.txt --quantidade 10 --ordem aleatorio"},
        {"baixar", "baixa um endereço para um arquivo",
         "  baixar URL ARQUIVO\n",
         "kembra-cli baixar https://exemplo.com.br/lista.txt lista.txt"},
        {"volantes", "imprime os bilhetes nos volantes (PDF, PNG ou células)",
         "  volantes ARQUIVO --jogo CODIGO [--modelo \"Modelo 2018\"] [--modo papel|a6|oficial|a6folha]\n"
         "        [--margem-topo MM --margem-esquerda MM] [--teimosinha N] [--cotas S] [--espelho] [--economica]\n"
         "        [--identificacao TEXTO] [--meses \"3 7\" --sequencial|--aleatorio [--semente N]] [--trevos ARQ]\n"
         "        [--online ARQ] [--valor \"R$ 1,00\"] (--pdf SAIDA.pdf | --png PASTA [--dpi N] | --celulas)\n",
         "kembra-cli volantes jogos.txt --jogo MS --pdf volantes.pdf"},
        {"bolao", "calcula o valor e as cotas de um bolão",
         "  bolao ARQUIVO --jogo CODIGO --cotas N [--trevos ARQ] [--preco \"5,00\"]\n",
         "kembra-cli bolao jogos.txt --jogo MS --cotas 10"},
        {"online", "escreve os bilhetes no formato da aposta pela internet",
         "  online ARQUIVO --jogo CODIGO (--meses \"DEZ\" | --times \"5 12\") [--sequencial | --aleatorio\n"
         "        [--semente N]] [--trevos ARQ]\n",
         "kembra-cli online jogos.txt --jogo DDS --meses \"3 7\" --sequencial"},
        {"resultados", "baixa, mostra, importa e carrega os resultados dos concursos",
         "  resultados baixar (--jogo CODIGO [--concurso N] | --todos)\n"
         "  resultados mostrar --jogo CODIGO --concurso N [--segundo]\n"
         "  resultados historico --jogo CODIGO [--ate N] [--pausa MS] [--tentativas N]\n"
         "  resultados importar --jogo CODIGO ARQUIVO.csv\n"
         "  resultados carregar --jogo CODIGO [--de A] [--a B] [--segundo]\n"
         "  resultados pacote --jogo CODIGO\n",
         "kembra-cli resultados baixar --jogo MS --concurso 2800"},
        {"csn", "o CSN de uma combinação, a combinação de um CSN, ou um sorteado",
         "  csn --n N --k K (--combinacao \"NN ...\" | --indice S | --aleatorio [--semente S])\n"
         "        o CSN da combinação, a combinação do CSN, ou um CSN sorteado e sua combinação\n",
         "kembra-cli csn --n 60 --k 6 --combinacao \"01 02 03 04 05 06\""},
        {"equalizar", "distribui os números em bilhetes com repetições iguais",
         "  equalizar --numeros \"NN ...\" --por-bilhete K (--repeticoes R | --individuais \"R1 R2 ...\")\n"
         "        [--semente S]\n",
         "kembra-cli equalizar --numeros \"01 02 03 04 05 06 07 08 09 10\" --por-bilhete 6 --repeticoes 3"},
        {"padroes", "as linhas de filtro que o resultado de um concurso cria",
         "  padroes filtros --jogo CODIGO (--concurso N | --numeros \"NN ...\") [--padroes ARQUIVO]\n"
         "        as linhas .kbf \"Manter\" que o resultado cria, uma por padrão\n",
         "kembra-cli padroes filtros --jogo MS --numeros \"04 15 23 38 47 59\""},
        {"loteca", "gera, confere e filtra jogos da Loteca",
         "  loteca gerar --selecao \"X00 XX0 XXX ...\" [--duplos D] [--triplos T] --garantia G\n"
         "        [--filtro F.loteca] [--semente S]\n"
         "  loteca conferir ARQUIVO --resultado \"X00 0X0 ...\"\n"
         "  loteca filtrar ARQUIVO --filtro F.loteca\n",
         "kembra-cli loteca conferir jogos.txt --resultado \"X00 0X0 00X X00 0X0 00X X00 0X0 00X X00 0X0 00X "
         "X00 0X0\""},
        {"lotogol", "gera, confere e filtra jogos da Lotogol",
         "  lotogol gerar --selecao \"01 0+ 1 2 ...\" --garantia G [--filtro F.lotogol]\n"
         "  lotogol conferir ARQUIVO --resultado \"1x0 2x2 0x+ 3x1 +x0\" [--detalhar]\n"
         "  lotogol filtrar ARQUIVO --filtro F.lotogol\n",
         "kembra-cli lotogol conferir jogos.txt --resultado \"1x0 2x2 0x+ 3x1 +x0\""},
        {"supersete", "gera, confere e filtra jogos da Super Sete",
         "  supersete gerar --selecao \"5 07 1 ...\" --garantia G [--numeros N] [--filtro F.supersete] [--semente S]\n"
         "  supersete conferir ARQUIVO --resultado \"3 5 1 5 2 7 4\" [--detalhar]\n"
         "  supersete online ARQUIVO\n"
         "  supersete filtrar ARQUIVO --filtro F.supersete\n",
         "kembra-cli supersete conferir jogos.txt --resultado \"3 5 1 5 2 7 4\""},
        {"matriz", "compacta, cobre e verifica matrizes",
         "  matriz compactar --v V --k K --t T --m M [--premios L] [--pasta DIR] [--segundos S] [--sem-matriz]\n"
         "        [--nao-gravar] [--intensiva] [--semente N] [--tempo-maximo S] [--completa]\n"
         "  matriz cobertura --v V --k K --t T --m M [--pasta DIR] [--semente N]\n"
         "  matriz verificar ARQUIVO --v V --k K --t T --m M [--premios L]\n",
         "kembra-cli matriz compactar --v 10 --k 6 --t 4 --m 6 --segundos 5"},
        {"estatisticas", "frequência, atraso, somas, CSN, conjuntos e ciclos dos resultados",
         "  estatisticas --jogo CODIGO --resultados ARQ (--frequencia | --atraso | --somas | --csn\n"
         "        | --conjuntos K [--minimo M] [--maximos] | --ciclos [--detalhar] [--padrao \"NN ...\"]\n"
         "        [--filtro F.kbf]) [--grafico ARQ.png|.svg]\n",
         "kembra-cli estatisticas --jogo MS --resultados megasena.txt --frequencia"},
        {"conferir", "confere um fechamento com resultados ou sorteios simulados",
         "  conferir ARQ --jogo CODIGO (--resultado \"NN NN ...\" [--trevos \"NN NN\"] | --resultados ARQ\n"
         "        | --simular N [--todos | --variaveis V --fixos F] [--numeros L] [--numeros-fixos L]\n"
         "        [--semente S]) [--detalhar \"OP H\"] [--concurso N [--segundo]] [--garantia G --premios P]\n"
         "        [--lista-trevos ARQ] [--sorteados N] [--universo N] [--threads T]\n",
         "kembra-cli conferir jogos.txt --jogo MS --resultado \"04 15 23 38 47 59\""},
        {"analisar", "analisa números ou um fechamento contra os resultados",
         "  analisar --jogo CODIGO --resultados ARQ (--numeros \"NN NN ...\" | --fechamento ARQ\n"
         "        [--somente-condicao] [--ordena COLUNA]) [--garantia G --condicao C]\n",
         "kembra-cli analisar --jogo MS --resultados megasena.txt --numeros \"01 02 03 04 05 06 07 08\""},
        {"transformar", "reduz um jogo a bilhetes que dividem menos que a garantia",
         "  transformar ARQUIVO --garantia G\n",
         "kembra-cli transformar jogos.txt --garantia 4"},
        {"apostas", "guarda as apostas feitas e as confere com os resultados",
         "  apostas registrar ARQ --jogo CODIGO --concurso N [--teimosinha K] [--cotas MINHAS/TOTAL] [--custo V]\n"
         "        [--nota T]\n"
         "  apostas listar [--jogo CODIGO] [--pendentes]\n"
         "  apostas conferir [--jogo CODIGO]   confere as apostas pendentes com os concursos guardados\n"
         "  apostas resumo [--jogo CODIGO] [--ano AAAA] [--csv ARQ]\n"
         "  apostas remover ID\n",
         "kembra-cli apostas registrar fechamento.txt --jogo MS --concurso 2914 --teimosinha 2"},
    };
    return lista;
}

// A linear scan with an exact, case-sensitive comparison: "gerar" is found, while "Gerar" or "ger"
// gives null. The pointer goes into the static table from ajudas, so it stays valid until the
// program ends and needs no freeing.
const AjudaComando* ajudaDe(std::string_view nome) {
    for (const AjudaComando& a : ajudas())
        if (a.nome == nome) return &a;
    // Unknown names come back as null, leaving the caller to choose the message and exit status.
    return nullptr;
}

namespace {
// Shared by the command list and each command's help, so options handled before any command parses
// its own, like --pasta-trabalho, show up on every help screen. The note that each option counts
// once matches Opcoes, which refuses a repeated option in either form.
constexpr std::string_view kOpcoesGerais =
    "Opções de todos os comandos:\n"
    "  --pasta-trabalho DIR  pasta dos concursos, resultados e matrizes (padrão: a pasta atual quando já tem\n"
    "                        essas pastas, senão Documentos/KEMBRA)\n"
    "  --opcao=valor         o mesmo que --opcao valor; cada opção vale uma vez só\n";
}

// Three usage forms first, then one line per command in table order, then the general options and
// the rule for ticket files, which holds for every command that reads tickets and so is given here
// only, not in each command's help.
std::string textoListaComandos() {
    std::string t = "Uso: kembra-cli COMANDO [opções]\n     kembra-cli COMANDO --help\n     kembra-cli --version\n\n"
                    "Comandos:\n";
    for (const AjudaComando& a : ajudas()) {
        std::string nome(a.nome);
        // Pads the name to 14 columns so all summaries line up: "csn" gets 11 blanks, and with the
        // two leading blanks every summary starts in column 17. resize also cuts a longer name to
        // 14 characters, which would leave no gap before the summary.
        nome.resize(14, ' ');
        // The summary is turned into a std::string so that operator+ can join it to the rest of
        // the line.
        t += "  " + nome + std::string(a.resumo) + '\n';
    }
    // A blank line separates the command list from the general options.
    t += '\n';
    t += kOpcoesGerais;
    t += "Os arquivos de bilhetes aceitam qualquer texto com números; linhas com \"//\" são comentários.\n";
    return t;
}

// Lays out one command: the line "kembra-cli NAME: summary", a blank line, "Uso:" with the usage
// lines as stored, "Exemplo:" with the example indented by two blanks, a blank line, then the
// general options. For csn the first line is "kembra-cli csn: o CSN de uma combinação, a
// combinação de um CSN, ou um sorteado".
std::string textoAjuda(const AjudaComando& ajuda) {
    std::string t = "kembra-cli " + std::string(ajuda.nome) + ": " + std::string(ajuda.resumo) + "\n\nUso:\n";
    // Appended as is: the table's usage text already carries its own indentation and line ends.
    t += ajuda.uso;
    // The example is stored bare, so its two-blank indent and the closing blank line are added
    // here.
    t += "\nExemplo:\n  " + std::string(ajuda.exemplo) + "\n\n";
    // Same block as in the command list, so a single command's help also tells of
    // --pasta-trabalho.
    t += kOpcoesGerais;
    return t;
}

} // namespace kembra::cli
