// Every message box and file dialog of the program goes through here, so tests can answer them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kembra::dialogos {

void mensagem(QWidget* pai, const QString& texto);   // plain message
void informacao(QWidget* pai, const QString& texto);
void aviso(QWidget* pai, const QString& texto);
void erro(QWidget* pai, const QString& texto);
bool confirma(QWidget* pai, const QString& texto);   // Yes/No; true for Yes

QString abreArquivo(QWidget* pai, const QString& titulo, const QString& filtro);
QStringList abreArquivos(QWidget* pai, const QString& titulo, const QString& filtro);
QString escolhePasta(QWidget* pai, const QString& titulo, const QString& inicio);
QString salvaArquivo(QWidget* pai, const QString& titulo, const QString& sugestao, const QString& filtro);

// Test hooks: while on, nothing is shown; texts are recorded and answers come from the queues
// (No and an empty name when a queue is empty).
void modoTeste(bool ligado);
void proximaResposta(bool sim);
void proximoArquivo(const QString& nome);
QStringList mostradas();
void limpaMostradas();

} // namespace kembra::dialogos
