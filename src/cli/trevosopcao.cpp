/*
 * Turns the --trevos options into the trevo column of a closure and reads trevo lists from files.
 * trevosDaOpcao checks the options and adjusts the criterion. It looks up the matrix file, draws
 * trevos to reach the adjusted total, then returns either every combination or the tickets loaded
 * from the matrix. The file readers take trevo lines, or fall back to ordinary tickets, and reject
 * any list that motivoListaTrevos faults.
 */
#include "trevosopcao.h"

#include "core/bilhete.h"
#include "core/matriz.h"
#include "core/trevos.h"
#include "platform/matrizes.h"
#include "platform/texto.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <iostream>

namespace kembra::cli {

const std::set<std::string> kOpcoesTrevos{"--trevos", "--trevos-bilhete", "--trevos-garantia",
                                          "--trevos-condicao"};

// Checked before the closure is built so that a missing trevo matrix costs no search.
std::optional<std::vector<std::string>> trevosDaOpcao(const Opcoes& op, const TModalidade& jogo,
                                                      Aleatorio& rng, bool todas) {
    // Without --trevos, any of the other three trevo options is a usage error; nullopt means no
    // trevo column.
    if (!op.tem("--trevos")) {
        if (op.tem("--trevos-bilhete") || op.tem("--trevos-garantia") || op.tem("--trevos-condicao"))
            throw ErroUso{"Informe os trevos com --trevos."};
        return std::nullopt;
    }
    const std::string nome(jogo.nome);
    if (nome != "MaisMilhoes" && nome != "Euromillions")
        throw ErroUso{"Trevos só existem na +Milionária e na Euromillions."};
    const int maior = maiorTrevo(nome);
    SelecaoTrevos sel{};
    // sel is indexed by trevo number; numeros bounds each value by maior.
    for (int t : numeros("--trevos", op.valor("--trevos"), maior))
        sel[static_cast<std::size_t>(t)] = true;
    CriterioTrevos c;
    c.total = contaTrevos(sel, maior);
    // Defaults: 2 trevos per ticket (2..6), guarantee 2 (1..2) and condition 2 (1..2).
    c.porBilhete = static_cast<int>(op.inteiro("--trevos-bilhete", 2, 6, 2));
    c.garantia = static_cast<int>(op.inteiro("--trevos-garantia", 1, 2, 2));
    c.condicao = static_cast<int>(op.inteiro("--trevos-condicao", 1, 2, 2));
    // saiTotal and then saiPorBilhete may change the criterion; stderr is told when any field
    // differs, and the adjusted one is used from here on.
    const CriterioTrevos ajustado = saiPorBilhete(saiTotal(c, maior));
    if (!(ajustado == c))
        std::cerr << "Critério dos trevos ajustado: total " << ajustado.total << ", por bilhete "
                  << ajustado.porBilhete << ", garantia " << ajustado.garantia << ", condição "
                  << ajustado.condicao << ".\n";
    c = ajustado;
    const InfoMatriz info = leInfoMatriz(QString::fromStdString(pastaMatrizes(op)), FileNameMatriz2(c));
    // For MaisMilhoes, a missing matrix fails before any search, and only when it would be read:
    // not every combination is asked for and the criterion is not complete.
    if (nome == "MaisMilhoes" && !todas && !trevosCompleto(c) && info.estado != InfoMatriz::Estado::Lida)
        throw ErroArquivo{kMensagemSemMatrizTrevo};
    // When the adjusted total differs from the number chosen, sorteiaTrevos uses rng to change the
    // selection to that total.
    if (contaTrevos(sel, maior) != c.total) sorteiaTrevos(sel, c.total, maior, rng);
    const std::vector<std::string> tabela = tabelatrevos(sel, maior);
    // At most C(9, 4) = 126 lines: nothing to stop.
    const std::atomic<bool> nunca{false};
    // Every combination, or a complete criterion, needs no matrix file.
    if (todas || trevosCompleto(c)) return fechamentocompletoem(tabela, c.porBilhete, nunca);
    QStringList linhas;
    if (info.estado != InfoMatriz::Estado::Lida ||
        !leArquivoTexto(QString::fromStdString(info.arquivo), linhas))
        throw ErroArquivo{mensagemErroLeitura(info.arquivo)};
    std::vector<std::string> texto;
    for (const QString& l : linhas)
        texto.push_back(l.toStdString());
    // The loader reports through two fields: mensagem is checked before status, and either one
    // throws.
    CargaMatrizTrevos r = carregaMatrizEm(texto, tabela, c.porBilhete, info.arquivo);
    if (!r.mensagem.empty()) throw ErroArquivo{r.mensagem};
    if (!r.status.empty()) throw ErroArquivo{r.status};
    return std::move(r.bilhetes);
}

// Empty when the list is acceptable; otherwise the reason is prefixed with the file name.
std::string motivoArquivoTrevos(const std::vector<std::string>& linhas, const std::string& arquivo, int maior) {
    const std::string m = motivoListaTrevos(linhas, maior);
    return m.empty() ? m : "Arquivo de trevos \"" + arquivo + "\", " + m + ".";
}

namespace {

// Every trevo line of a list within 1..maior and without repeats.
std::vector<std::string> trevosConferidos(std::vector<std::string> linhas, const std::string& arquivo,
                                          int maior) {
    if (const std::string m = motivoArquivoTrevos(linhas, arquivo, maior); !m.empty()) throw ErroArquivo{m};
    return linhas;
}

std::vector<std::string> linhasTrevoDoArquivo(const std::string& arquivo) {
    std::vector<std::string> r;
    for (const auto& l : linhasDe(arquivo))
        if (std::string t = trevoDoArquivo(l); !t.empty()) r.push_back(std::move(t));
    return r;
}

} // namespace

std::vector<std::string> trevosDoArquivo(const std::string& arquivo, int maior) {
    return trevosConferidos(linhasTrevoDoArquivo(arquivo), arquivo, maior);
}

std::vector<std::string> trevosDe(const std::string& arquivo, int maior) {
    std::vector<std::string> r = linhasTrevoDoArquivo(arquivo);
    // A file without trevo lines has its ordinary tickets read by leBilhetesDe and used as the
    // list; either way, the list is checked.
    return trevosConferidos(r.empty() ? leBilhetesDe(arquivo, 0).bilhetes : std::move(r), arquivo, maior);
}

} // namespace kembra::cli
