// Text files as users keep them: Windows-1252 with CR LF on disk, read back as UTF-8 or Windows-1252.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kembra {

QByteArray paraWindows1252(const QString& texto);
QString deWindows1252(const QByteArray& bytes);
// UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), else Windows-1252.
QString decodificaTexto(const QByteArray& bytes);
// Lines of a text with CR LF, LF or CR ends.
QStringList divideLinhas(const QString& texto);

// Reason given for bytes that are no text (NUL bytes outside a UTF-16 file).
inline constexpr const char* kNaoETexto = "não é um arquivo de texto";
// The lines of a file's bytes, whatever the source (a file, standard input); false, with kNaoETexto, when
// the bytes are not text.
bool linhasDosBytes(const QByteArray& bytes, QStringList& linhas, QString* erro = nullptr);
// Reads a whole text file; false with a reason when it cannot be read or is not text.
bool leArquivoTexto(const QString& caminho, QStringList& linhas, QString* erro = nullptr);
// Writes lines in Windows-1252 with CR LF, all or nothing (GravacaoAtomica).
bool gravaArquivoTexto(const QString& caminho, const QStringList& linhas, QString* erro = nullptr);

} // namespace kembra
