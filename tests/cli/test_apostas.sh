#!/usr/bin/env bash
# kembra-cli apostas: the ledger of bets checked against the operator's real answers, two writers at once, a
# registration killed halfway, a damaged ledger kept aside, and the summary CSV read back.
set -u
CLI="$1"
DADOS="$(cd "$(dirname "$0")/../data" && pwd)"
tmp=$(mktemp -d)
srv=
trap '[ -n "$srv" ] && kill $srv 2>/dev/null; rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

api="$tmp/site/portaldeloterias/api"
mkdir -p "$api/megasena" "$api/duplasena"
cp "$DADOS/caixa-api/megasena_2913.json" "$api/megasena/2913"
cp "$DADOS/caixa-api/megasena_2914.json" "$api/megasena/2914"
cp "$DADOS/caixa-api/duplasena_2859.json" "$api/duplasena/2859"
sobeServidor "$tmp/site"
export KEMBRA_API_URL="$site"
export KEMBRA_DADOS_USUARIO="$tmp/dados"
livro="$tmp/dados/apostas.sqlite"
mkdir "$tmp/trabalho"
cd "$tmp/trabalho" || exit 1

ruins=(
  "apostas"
  "apostas sortear"
  "apostas registrar"
  "apostas registrar f.txt --jogo MS"
  "apostas registrar f.txt --jogo EM --concurso 1"
  "apostas registrar f.txt --jogo MS --concurso 1 --cotas 5/2"
  "apostas registrar f.txt --jogo MS --concurso 1 --cotas 5"
  "apostas registrar f.txt --jogo MS --concurso 1 --teimosinha 13"
  "apostas registrar f.txt --jogo MS --concurso 1 --custo abc"
  "apostas remover"
  "apostas remover x"
  "apostas resumo --ano 12"
)
confereRuins

# Bad lines refuse the bet, with their count.
printf '01 02 03 04 05 06\n01 02 03 04 05\n01 02 03 04 05 70\n' >ruim.txt
"$CLI" apostas registrar ruim.txt --jogo MS --concurso 2913 >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "linhas ruins: status"
grep -q "2 linha(s) inválida(s)" "$tmp/e" || falha "linhas ruins: mensagem ($(cat "$tmp/e"))"

# A pool bet over three contests (teimosinha), 2913 already held, 2914 arriving later, 2915 never.
"$CLI" resultados baixar --jogo MS --concurso 2913 >/dev/null 2>&1 || falha "baixar 2913"
printf '// bolão\n01 02 17 21 34 52\n17 21 34 52 55 01\n' >bolao.txt
"$CLI" apostas registrar bolao.txt --jogo MS --concurso 2913 --teimosinha 3 --cotas 1/4 --nota "firma" >"$tmp/o" 2>"$tmp/e" ||
  falha "registrar: status ($(cat "$tmp/e"))"
grep -qx "Aposta 1 registrada: MS, concurso(s) 2913-2915, 2 bilhete(s), R\$ 36,00." "$tmp/o" ||
  falha "registrar: saída ($(cat "$tmp/o"))"
grep -q "1 aposta(s) conferida(s)" "$tmp/o" || falha "registrar: conferida na hora ($(cat "$tmp/o"))"
"$CLI" apostas listar >"$tmp/o" 2>/dev/null || falha "listar: status"
[ "$(cut -f1-8 "$tmp/o")" = "$(printf '1\tMS\t2913-2915\t1/4\t2 bilhete(s)\tR$ 36,00\taguardando resultado (1 de 3)\tR$ 16.111,33')" ] ||
  falha "listar: linha ($(cat "$tmp/o"))"

"$CLI" resultados baixar --jogo MS --concurso 2914 >/dev/null 2>&1 || falha "baixar 2914"
"$CLI" apostas conferir >"$tmp/o" 2>/dev/null || falha "conferir: status"
grep -q "1 aposta(s) conferida(s) com resultados novos" "$tmp/o" || falha "conferir: saída ($(cat "$tmp/o"))"
"$CLI" apostas conferir >"$tmp/o" 2>/dev/null
grep -q "Nenhum resultado novo" "$tmp/o" || falha "conferir de novo: saída ($(cat "$tmp/o"))"
"$CLI" apostas listar --pendentes >"$tmp/o" 2>/dev/null
grep -q "(2 de 3)" "$tmp/o" || falha "pendentes: ($(cat "$tmp/o"))"

# Dupla Sena: both draws; three hits in the second pay R$ 3,32.
"$CLI" resultados baixar --jogo DS --concurso 2859 >/dev/null 2>&1 || falha "baixar DS"
echo "14 26 29 40 41 42" >ds.txt
"$CLI" apostas registrar ds.txt --jogo DS --concurso 2859 --custo 2,50 >/dev/null 2>&1 || falha "registrar DS"
"$CLI" apostas listar --jogo DS >"$tmp/o" 2>/dev/null
[ "$(cut -f7,8 "$tmp/o")" = "$(printf 'conferida\tR$ 3,32')" ] || falha "Dupla Sena: ($(cat "$tmp/o"))"

# The summary CSV read back: BOM, ";" and decimal comma.
"$CLI" apostas resumo --csv resumo.csv >"$tmp/o" 2>"$tmp/e" || falha "resumo: status ($(cat "$tmp/e"))"
grep -q "^Total" "$tmp/o" || falha "resumo: total"
[ "$(head -c 3 resumo.csv | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || falha "csv: BOM"
python3 - resumo.csv <<'FIM' || falha "csv: conteúdo"
import csv, sys
linhas = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
assert linhas[0][:7] == ["Jogo", "Ano", "Mês", "Apostas", "Gasto", "Ganho", "Saldo"], linhas[0]
ganho = sum(float(l[5].replace(",", ".")) for l in linhas[1:])
gasto = sum(float(l[4].replace(",", ".")) for l in linhas[1:])
assert abs(ganho - (16111.33 + 3.32)) < 0.02, ganho
assert abs(gasto - (9 + 2.5)) < 0.01, gasto
FIM

"$CLI" apostas remover 2 >"$tmp/o" 2>/dev/null || falha "remover: status"
"$CLI" apostas remover 2 >/dev/null 2>"$tmp/e"
[ $? -eq 1 ] || falha "remover de novo: status"
[ "$("$CLI" apostas listar 2>/dev/null | wc -l)" -eq 1 ] || falha "remover: lista"

# Two programs writing at once lose nothing.
printf '01 02 03 04 05 06\n' >um.txt
escreve() { for _ in $(seq 12); do "$CLI" apostas registrar um.txt --jogo MS --concurso 3000 >/dev/null 2>>"$tmp/conc" || echo x >>"$tmp/conc"; done; }
escreve & p1=$!
escreve & p2=$!
wait $p1 $p2
[ -s "$tmp/conc" ] && falha "concorrência: erros ($(cat "$tmp/conc"))"
[ "$("$CLI" apostas listar 2>/dev/null | grep -c $'\t3000\t')" -eq 24 ] || falha "concorrência: apostas perdidas"

# A registration killed halfway leaves the bet whole or absent.
python3 -c '
import random
r = random.Random(7)
for _ in range(40000):
    print(" ".join("%02d" % n for n in sorted(r.sample(range(1, 26), 15))))' >grande.txt
# Each run is killed as soon as the ledger's journal starts to fill, that is, inside the transaction.
for vez in 1 2 3; do
  "$CLI" apostas registrar grande.txt --jogo LF --concurso 3486 >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 1500); do
    [ -s "$livro-wal" ] && [ "$(stat -c %s "$livro-wal")" -gt 40000 ] && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.01
  done
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  "$CLI" apostas listar --jogo LF >"$tmp/o" 2>"$tmp/e" || falha "morto ($vez): livro ($(cat "$tmp/e"))"
  if grep -v -q $'\t40000 bilhete(s)\t' "$tmp/o"; then falha "morto ($vez): aposta pela metade ($(cut -f1-5 "$tmp/o"))"; fi
done

# A damaged ledger is kept aside untouched, with its path in the message.
cp "$livro" "$tmp/bom.sqlite"
rm -f "$livro"-wal "$livro"-shm
printf 'isto não é um banco de dados' >"$livro"
"$CLI" apostas listar >"$tmp/o" 2>"$tmp/e"
[ $? -eq 1 ] || falha "danificado: status"
grep -q "$livro" "$tmp/e" && grep -q "danificado" "$tmp/e" || falha "danificado: mensagem ($(cat "$tmp/e"))"
lado=$(ls "$tmp/dados"/apostas-danificado-*.sqlite 2>/dev/null | head -1)
[ -n "$lado" ] && [ "$(cat "$lado")" = "isto não é um banco de dados" ] || falha "danificado: arquivo guardado"
grep -q "$lado" "$tmp/e" || falha "danificado: caminho guardado na mensagem"

[ $falhas -eq 0 ] && echo "apostas: ok"
exit $falhas
