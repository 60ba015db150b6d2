#!/usr/bin/env bash
# kembra-cli resultados against a local server answering with the operator's real answers.
set -u
CLI="$1"
DADOS="$(cd "$(dirname "$0")/../data" && pwd)"
tmp=$(mktemp -d)
srv=
trap '[ -n "$srv" ] && kill $srv 2>/dev/null; rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

# The API tree: a contest at its path, the newest as the folder's index.
api="$tmp/site/portaldeloterias/api"
mkdir -p "$api/megasena" "$api/duplasena" "$api/maismilionaria" "$api/diadesorte"
cp "$DADOS/caixa-api/megasena_2913.json" "$api/megasena/2913"
cp "$DADOS/caixa-api/megasena_2914.json" "$api/megasena/2914"
cp "$DADOS/caixa-api/megasena_2914.json" "$api/megasena/index.html"
cp "$DADOS/caixa-api/duplasena_2859.json" "$api/duplasena/2859"
cp "$DADOS/caixa-api/maismilionaria_285.json" "$api/maismilionaria/285"
cp "$DADOS/caixa-api/diadesorte_1114.json" "$api/diadesorte/1114"
sobeServidor "$tmp/site"
export KEMBRA_API_URL="$site"
mkdir "$tmp/trabalho"
cd "$tmp/trabalho" || exit 1

# The selected contest: one line, the file written, "_Ultimo.txt" untouched.
"$CLI" resultados baixar --jogo MS --concurso 2913 >"$tmp/o" 2>"$tmp/e" || falha "baixar 2913: status ($(cat "$tmp/e"))"
[ "$(cat "$tmp/o")" = "MS 2913 11/09/2025 17 21 34 52 55 60" ] || falha "baixar 2913: saída ($(cat "$tmp/o"))"
head -1 Concursos/MS_2913.txt | grep -q $'^2913\r$' || falha "baixar 2913: arquivo"
[ -e Concursos/MS_Ultimo.txt ] && falha "baixar 2913: _Ultimo.txt criado"

# The newest: "_Ultimo.txt" holds its number, no line end.
"$CLI" resultados baixar --jogo MS >"$tmp/o" 2>"$tmp/e" || falha "baixar último: status"
[ "$(cat "$tmp/o")" = "MS 2914 13/09/2025 18 25 35 40 46 47" ] || falha "baixar último: saída ($(cat "$tmp/o"))"
[ "$(cat Concursos/MS_Ultimo.txt)" = "2914" ] || falha "baixar último: _Ultimo.txt"
[ "$(wc -c <Concursos/MS_Ultimo.txt)" -eq 4 ] || falha "baixar último: fim de linha em _Ultimo.txt"

# Dupla Sena stores both draws.
"$CLI" resultados baixar --jogo DS --concurso 2859 >"$tmp/o" 2>/dev/null || falha "Dupla Sena: status"
[ "$(cat "$tmp/o")" = $'DS1 2859 12/09/2025 02 06 20 21 24 50\nDS2 2859 12/09/2025 14 26 29 32 34 49' ] ||
  falha "Dupla Sena: saída ($(cat "$tmp/o"))"

# A contest the API does not know: status 1, the message, nothing written, older files kept.
cp Concursos/MS_2913.txt "$tmp/antes"
"$CLI" resultados baixar --jogo MS --concurso 2999 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "404: status"
grep -qx "Ocorreu erro ao tentar baixar o arquivo solicitado. Pode ser que ele não exista ou há erro de conexão com a Internet." "$tmp/e" ||
  falha "404: mensagem ($(cat "$tmp/e"))"
[ -e Concursos/MS_2999.txt ] && falha "404: arquivo criado"
[ -e Concursos/MS_2914.txt ] && [ "$(cat Concursos/MS_Ultimo.txt)" = "2914" ] || falha "404: arquivos anteriores"
cmp -s Concursos/MS_2913.txt "$tmp/antes" || falha "404: concurso anterior alterado"

# Shown as the tab shows it.
"$CLI" resultados mostrar --jogo MS --concurso 2914 >"$tmp/o" 2>"$tmp/e" || falha "mostrar: status"
cat >"$tmp/esperado" <<'FIM'
Concurso: 2914
Data: 13/09/2025 (Sábado)
Números: 18 25 35 40 46 47
CSN: 44.479.548
Rateio de 6: 0 ganhador(es), R$ 0,00
Rateio de 5: 22 ganhador(es), R$ 62.315,01
Rateio de 4: 1539 ganhador(es), R$ 1.468,33
FIM
diff "$tmp/esperado" "$tmp/o" >/dev/null || falha "mostrar: saída $(diff "$tmp/esperado" "$tmp/o")"
"$CLI" resultados baixar --jogo DDS --concurso 1114 >/dev/null 2>&1 || falha "Dia de Sorte: status"
"$CLI" resultados mostrar --jogo DDS --concurso 1114 | grep -qx "Mês da Sorte: NOVEMBRO" || falha "mostrar: mês da sorte"
"$CLI" resultados baixar --jogo MM --concurso 285 >/dev/null 2>&1 || falha "+Milionária: status"
"$CLI" resultados mostrar --jogo MM --concurso 285 >"$tmp/o"
grep -qx "Trevos: 04 03" "$tmp/o" && grep -qx "Números: 07 10 29 34 39 40" "$tmp/o" || falha "mostrar: +Milionária ($(cat "$tmp/o"))"
"$CLI" resultados mostrar --jogo MS --concurso 7 >/dev/null 2>&1
[ $? -eq 1 ] || falha "mostrar: concurso ausente"

# History up to contest 2: the API here has neither, so it stops after its tries and says which.
"$CLI" resultados historico --jogo QI --ate 2 --pausa 0 --tentativas 1 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "historico: status"
grep -q "Não foi possível baixar o concurso 1 após 1 tentativas" "$tmp/e" || falha "historico: mensagem ($(cat "$tmp/e"))"

# Import of a spreadsheet, then the conference lines of a range.
head -12 "$DADOS/historicos/megasena.csv" >"$tmp/ms.csv"
"$CLI" resultados importar --jogo MS "$tmp/ms.csv" >"$tmp/o" 2>"$tmp/e" || falha "importar: status ($(cat "$tmp/e"))"
grep -q "^10 concursos lidos" "$tmp/o" || falha "importar: contagem ($(cat "$tmp/o"))"
[ "$(wc -l <Kembra_Results/ms.txt)" -eq 10 ] || falha "importar: arquivo de resultados"
"$CLI" resultados carregar --jogo MS >"$tmp/o" 2>"$tmp/e" || falha "carregar: status"
[ "$(wc -l <"$tmp/o")" -eq 1 ] || falha "carregar: só o último ($(cat "$tmp/o"))"
grep -q "^Resultados Baixados: 10; de 10 a 10\.$" "$tmp/e" || falha "carregar: faixa ($(cat "$tmp/e"))"
"$CLI" resultados carregar --jogo MS --de 0 --a 99 >"$tmp/o" 2>"$tmp/e"
[ "$(wc -l <"$tmp/o")" -eq 10 ] || falha "carregar: faixa limitada"
[ "$(head -1 "$tmp/o")" = " 04 05 30 33 41 52" ] || falha "carregar: primeira linha ($(head -1 "$tmp/o"))"

# Two imports of the whole history at once into an empty store: both succeed, every contest once, no
# temporary file left.
mkdir "$tmp/dois" && (
  cd "$tmp/dois" || exit 1
  "$CLI" resultados importar --jogo MS "$DADOS/historicos/megasena.csv" >o1 2>e1 &
  um=$!
  "$CLI" resultados importar --jogo MS "$DADOS/historicos/megasena.csv" >o2 2>e2
  st2=$?
  wait $um
  st1=$?
  [ $st1 -eq 0 ] && [ $st2 -eq 0 ] || echo "FALHOU: importar simultâneo: status $st1 $st2 ($(cat e1 e2))"
  [ "$(ls Concursos | grep -c '^MS_[0-9]*\.txt$')" -eq 2954 ] || echo "FALHOU: importar simultâneo: concursos"
  [ "$(ls -A Concursos | grep -vc '^MS_[0-9]*\.txt$')" -eq 0 ] || echo "FALHOU: importar simultâneo: sobras $(ls -A Concursos | grep -v '^MS_[0-9]')"
  [ "$(wc -l <Kembra_Results/ms.txt)" -eq 2954 ] || echo "FALHOU: importar simultâneo: resultados"
) >"$tmp/simultaneo"
if [ -s "$tmp/simultaneo" ]; then cat "$tmp/simultaneo"; falhas=$((falhas + 1)); fi

# A server sending one byte every 20 s: Ctrl+C and SIGTERM stop the transfer within a second, nothing
# is written and the older contest stays.
porta=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 - "$porta" <<'PY' >/dev/null 2>&1 &
import socket, sys, threading, time
srv = socket.socket(); srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
srv.bind(("127.0.0.1", int(sys.argv[1]))); srv.listen(8)
def pinga(c):
    try:
        c.recv(4096); c.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n")
        while True: c.sendall(b"{"); time.sleep(20)
    except OSError: pass
while True:
    c, _ = srv.accept(); threading.Thread(target=pinga, args=(c,), daemon=True).start()
PY
gotejo=$!
for _ in $(seq 50); do python3 -c "import socket; socket.create_connection(('127.0.0.1', $porta), 1)" 2>/dev/null && break; sleep 0.1; done
for sinal in INT TERM; do
  KEMBRA_API_URL="http://127.0.0.1:$porta" KEMBRA_SITE_URL="http://127.0.0.1:$porta" \
    "$CLI" resultados baixar --jogo MS --concurso 2913 >/dev/null 2>"$tmp/e" &
  pid=$!
  sleep 1.5
  inicio=$(date +%s%N)
  kill -s $sinal $pid
  wait $pid
  st=$?
  ms=$((($(date +%s%N) - inicio) / 1000000))
  [ $st -eq 1 ] || falha "gotejo $sinal: status $st"
  [ $ms -lt 1000 ] || falha "gotejo $sinal: parou em $ms ms"
  grep -qx "Download interrompido." "$tmp/e" || falha "gotejo $sinal: mensagem ($(cat "$tmp/e"))"
done
cmp -s Concursos/MS_2913.txt "$tmp/antes" || falha "gotejo: concurso anterior alterado"
kill $gotejo 2>/dev/null

ruins=(
  "resultados"
  "resultados sortear --jogo MS"
  "resultados baixar"
  "resultados baixar --jogo XX"
  "resultados baixar --jogo MS --concurso 0"
  "resultados baixar --jogo MS --concurso 5 --todos"
  "resultados mostrar --jogo MS"
  "resultados mostrar --jogo OU --concurso 1"
  "resultados importar --jogo MS"
)
confereRuins

[ $falhas -eq 0 ] || exit 1
echo "ok"
