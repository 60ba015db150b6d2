/*
 * Provides two commands over a closure file: a pool (bolão) check that prints value, shares,
 * limits and a verdict, and the online bet list for games that have one. Both read the file
 * through leFechamento, which takes the single positional file, the game and an optional trevo
 * file. The pool check builds a DadosCusto from the first ticket's size and the price, clamps the
 * share count to the largest allowed, and hands everything to calculaBolao. The online list checks
 * option combinations per game, gathers months or teams as sorted unique items, and passes them
 * with the assignment mode and an optional seed to geraOnline.
 */
#include "argumentos.h"
#include "comandos.h"
#include "trevosopcao.h"

#include "core/bolao.h"
#include "core/custo.h"
#include "core/online.h"
#include "core/trevos.h"
#include "platform/configuracoes.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <limits>

namespace kembra::cli {

namespace {

// Holds what one closure file yields: the game chosen by --jogo, the ticket lines and, when
// --trevos is given, the trevo lines.
struct FechamentoLido {
    const TModalidade* jogo = nullptr;
    std::vector<std::string> bilhetes;
    std::vector<std::string> trevos;
};

FechamentoLido leFechamento(const Opcoes& op, const std::vector<std::string>& arquivos) {
    if (arquivos.size() != 1) throw ErroUso{"Informe um arquivo de fechamento."};
    FechamentoLido r;
    r.jogo = &leJogo(op, {});
    r.bilhetes = leBilhetesDe(arquivos.front(), 0).bilhetes;
    // Trevos are read only with --trevos, bounded by the game's largest trevo.
    if (op.tem("--trevos")) r.trevos = trevosDe(op.valor("--trevos"), maiorTrevo(r.jogo->nome));
    return r;
}

// Month numbers, abbreviations ("DEZ") or names ("Dezembro"), in any case.
std::vector<int> leMeses(const std::string& texto) {
    std::vector<int> r;
    std::string palavra;
    // Closes the current word: it is lowercased and compared with each month's lowercased full
    // name and with that name's first three letters. A word matching neither must be an integer
    // from 1 to 12, or inteiro rejects it.
    const auto fecha = [&] {
        if (palavra.empty()) return;
        std::string minusculas = palavra;
        for (char& c : minusculas)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        int mes = 0;
        for (int m = 1; m <= 12 && !mes; ++m) {
            std::string nome(nomesMeses()[static_cast<std::size_t>(m - 1)]);
            for (char& c : nome)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (minusculas == nome || minusculas == nome.substr(0, 3)) mes = m;
        }
        if (!mes) mes = static_cast<int>(inteiro("--meses", palavra, 1, 12));
        r.push_back(mes);
        palavra.clear();
    };
    // Blanks, commas and semicolons end a word; repeated separators yield empty words that fecha
    // skips. For example, "1, mar;DEZ" gives three words.
    for (char c : texto) {
        if (c == ' ' || c == ',' || c == ';')
            fecha();
        else
            palavra += c;
    }
    // The last word has no separator after it, so it is closed here.
    fecha();
    return r;
}

} // namespace

// The print tab's pool check for a closure file: figures, limits and verdict; status 1 when it fails.
int comandoBolao(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--jogo", "--cotas", "--trevos", "--preco"}, {}, &arquivos);
    op.exige({"--jogo", "--cotas"});
    const FechamentoLido f = leFechamento(op, arquivos);
    const std::string_view jogo = f.jogo->codigomodalidade;
    // A game with no maximum share count has no pool.
    if (!cotasMaximasDoJogo(jogo))
        throw ErroUso{"O bolão não está disponível para " + std::string(f.jogo->nome) + "."};
    int cotas = static_cast<int>(op.inteiro("--cotas", 1, 999));

    DadosCusto d;
    d.jogo = f.jogo->nome;
    d.linhas = f.bilhetes.size();
    // The marked count comes from the first ticket only; an empty closure gives 0.
    d.marcado = f.bilhetes.empty() ? 0 : numerosDe(f.bilhetes.front());
    d.preco = f.jogo->preco.padrao;
    if (op.tem("--preco")) {
        const auto p = lePreco(QString::fromStdString(op.valor("--preco")));
        if (!p || *p < 0) throw ErroUso{"--preco precisa de um valor em reais (ex. 5,00)."};
        d.preco = *p;
    }
    d.linhasTrevo = f.trevos.size();
    if (!f.trevos.empty()) d.trevosPorBilhete = numerosDe(f.trevos.front());

    // The share-count field cannot go above its largest value.
    const auto limite = limiteBolao(jogo, d.marcado, static_cast<int>(d.trevosPorBilhete));
    // The game's limit counts only when there are tickets; the capped value is announced on
    // standard error and used from here on.
    if (const auto maximo = maximoCaixaCotas(jogo, f.bilhetes.empty() ? std::nullopt : limite);
        maximo && cotas > *maximo) {
        std::cerr << "Quantidade de cotas limitada a " << *maximo << ".\n";
        cotas = *maximo;
    }
    const CalculoBolao b = calculaBolao(jogo, f.bilhetes, f.trevos, kembra::calculavalor(d), cotas);
    std::cout << "Valor do bolão: " << formataMoeda(b.valor) << '\n'
              << "Quantidade de cotas: " << cotas << '\n'
              << "Valor da cota: " << formataCota(b.valorCota) << '\n'
              << "Quantidade de jogos: " << b.jogos << '\n';
    if (b.limite)
        std::cout << "Valor máximo permitido do bolão: " << formataMoeda(b.limite->maximoBolao) << '\n'
                  << "Quantidade máxima de cotas: " << b.limite->maximoCotas << '\n'
                  << "Valor mínimo do bolão: " << formataMoeda(b.limite->minimoBolao) << '\n'
                  << "Valor mínimo da cota: " << formataMoeda(b.limite->minimoCota) << '\n';
    std::cout << b.veredito << '\n';
    // The exit status follows the verdict: 0 when the pool is valid, 1 otherwise.
    return b.valido ? 0 : 1;
}

// The online bet list of a closure file, one line per ticket, as "Gerar Online" writes it.
int comandoOnline(const std::vector<std::string>& args) {
    std::vector<std::string> arquivos;
    const Opcoes op(args, {"--jogo", "--meses", "--times", "--trevos", "--semente"},
                    {"--sequencial", "--aleatorio"}, &arquivos);
    op.exige({"--jogo"});
    const FechamentoLido f = leFechamento(op, arquivos);
    const std::string_view jogo = f.jogo->codigomodalidade;
    if (!temListaOnline(jogo))
        throw ErroUso{"A lista online é da Timemania, do Dia de Sorte e da +Milionária."};
    // The two assignment modes exclude each other, and a seed only makes sense for the random one.
    if (op.tem("--sequencial") && op.tem("--aleatorio")) throw ErroUso{"Use --sequencial ou --aleatorio."};
    if (op.tem("--semente") && !op.tem("--aleatorio")) throw ErroUso{"--semente só vale com --aleatorio."};
    std::vector<int> itens;
    // Each game takes its own item kind: +Milionária needs a trevo file, Dia de Sorte takes
    // months, and the rest take teams from 1 to 80.
    if (jogo == "MM") {
        if (!op.tem("--trevos")) throw ErroUso{"A +Milionária precisa de --trevos ARQUIVO."};
    } else if (jogo == "DDS") {
        if (op.tem("--times")) throw ErroUso{"O Dia de Sorte usa --meses."};
        if (op.tem("--meses")) itens = leMeses(op.valor("--meses"));
    } else {
        if (op.tem("--meses")) throw ErroUso{"Use --times (1 a 80) para este jogo."};
        if (op.tem("--times")) itens = numeros("--times", op.valor("--times"), kTimes);
    }
    // Ticked items count in list order, each once.
    std::sort(itens.begin(), itens.end());
    // Duplicates are dropped after sorting; for example, teams "3,1,3" become 1 and 3.
    itens.erase(std::unique(itens.begin(), itens.end()), itens.end());

    std::optional<AleatorioPadrao> semente;
    if (op.tem("--semente"))
        semente.emplace(
            static_cast<std::uint64_t>(op.inteiro("--semente", 0, std::numeric_limits<std::int64_t>::max())));
    const ListaOnline l = geraOnline(jogo, f.bilhetes, f.trevos, itens,
                                     op.tem("--aleatorio") ? Atribuicao::Aleatoria : Atribuicao::Sequencial,
                                     semente ? &*semente : nullptr);
    // A refusal prints its reason on standard error, prints no lines and returns status 1.
    if (!l.recusa.empty()) {
        std::cerr << l.recusa << '\n';
        return 1;
    }
    for (const std::string& linha : l.linhas)
        std::cout << linha << '\n';
    return 0;
}

} // namespace kembra::cli
