// The contest store on disk (folder Concursos), the operator's JSON answers, the results files in
// Kembra_Results and the import of the operator's history spreadsheet.
#pragma once

#include "core/catalogo.h"
#include "core/concursos.h"
#include "core/resultados.h"
#include "core/resultadoscsv.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kembra {

// Reads one answer of the results API; throws ErroResposta when it is not one JSON object.
RespostaApi leRespostaApi(const QByteArray& json);

class ArmazemConcursos {
public:
    explicit ArmazemConcursos(const QString& pastaTrabalho);

    QString pasta() const { return pasta_; }
    // Creates the folder; false when it still does not exist.
    bool criaPasta() const;
    QString caminho(std::string_view codigo, const QString& numero) const;
    bool existe(std::string_view codigo, const QString& numero) const;
    // Nothing when the file is missing or unreadable.
    std::optional<TConcurso> le(std::string_view codigo, const QString& numero) const;
    // Replaces the file all or nothing.
    bool grava(std::string_view codigo, const TConcurso& c, QString* erro = nullptr) const;
    // A contest not yet stored (bulk import); false when it exists or cannot be written.
    bool gravaNovo(std::string_view codigo, const TConcurso& c) const;
    bool apaga(std::string_view codigo, const QString& numero) const;

    // CarregaUltimoResultado: nothing when the file is missing; 1 when it holds no integer.
    std::optional<int> ultimo(std::string_view codigo) const;
    // GravaUltimoResultado: the text with no line end.
    // False, with the system's reason in `erro`, when the file could not be replaced.
    bool gravaUltimo(std::string_view codigo, const QString& texto, QString* erro = nullptr) const;

    // Every stored contest of a code, by number.
    std::map<int, TConcurso> todos(std::string_view codigo) const;

private:
    QString pasta_;
};

// Kembra_Results under the work folder.
QString pastaResultados(const QString& pastaTrabalho);
// The game's results file, its name matched without regard to case; empty when there is none.
QString arquivoResultados(const QString& pastaTrabalho, std::string_view codigoResultados);
// Its lines; nothing when it is missing or unreadable.
std::optional<std::vector<std::string>> leResultados(const QString& pastaTrabalho,
                                                     std::string_view codigoResultados);
// Replaces the game's results file (all or nothing); a new one is named in lower case, as bundles are.
bool gravaResultados(const QString& pastaTrabalho, std::string_view codigoResultados,
                     const std::vector<std::string>& linhas, QString* erro = nullptr);

// Rewrites the results file of a contest code from its stored contests (1, 2, ... while each is there).
struct HistoricoGravado {
    bool sucesso = false;
    int linhas = 0;
    int primeiroAusente = 1;
    QString erro;
};
HistoricoGravado gravaHistorico(const QString& pastaTrabalho, std::string_view codigo);

// The import of an export: every contest file, then the results file.
struct ResultadoImportacao {
    bool sucesso = false;
    QString mensagem;
    int concursos = 0; // read from the spreadsheet
    int novos = 0;     // written; contests already stored are kept
    std::vector<int> ignoradas;
    int linhasResultados = 0;
};
ResultadoImportacao importaHistorico(const QString& pastaTrabalho, const TModalidade& jogo,
                                     const QString& arquivoCsv);

} // namespace kembra
