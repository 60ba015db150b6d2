#!/usr/bin/env bash
# kembra-cli verificar on closures too large to enumerate: the time estimate, the sample and its line.
set -u
CLI="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=comum.sh
. "$(dirname "$0")/comum.sh"

# Lotomania over 60 numbers, 17 if 20: C(60, 20) draws, five random tickets of 50.
sessenta="$(seq -s ' ' 1 60)"
python3 -c '
import random
r = random.Random(3)
for _ in range(5):
    print(" ".join("%02d" % x for x in sorted(r.sample(range(1, 61), 50))))' >"$tmp/lm5"
lm=(--numeros "$sessenta" --marcado 50 --garantia 17 --condicao 20)

linha='^Estimativa por amostragem: [0-9]+,[0-9]{4} % cobertos \(intervalo de 99 %: [0-9]+,[0-9]{4} % a [0-9]+,[0-9]{4} %\) em 100\.000 sorteios de 4\.191\.844\.505\.805\.495\.$'
"$CLI" verificar "$tmp/lm5" "${lm[@]}" --amostra 100000 --semente 5 --threads 1 >"$tmp/a" 2>"$tmp/e" ||
  falha "amostra: status"
grep -qE "$linha" "$tmp/a" || falha "amostra: linha da estimativa ($(cat "$tmp/a"))"
grep -q "não repetidos" "$tmp/a" && falha "amostra: frase da verificação completa"
last=$(tail -1 "$tmp/a")
case "$last" in
  "Estimativa por amostragem: a garantia NÃO está comprovada.") ;;
  " "[0-9]*) grep -qx "Impossível garantir 1 acerto(s) de 17 ponto(s)." "$tmp/a" || falha "amostra: falhas sem aviso" ;;
  *) falha "amostra: fim ($last)" ;;
esac
# The seed fixes the sample on any number of threads.
"$CLI" verificar "$tmp/lm5" "${lm[@]}" --amostra 100000 --semente 5 --threads 2 >"$tmp/b" 2>/dev/null
cmp -s "$tmp/a" "$tmp/b" || falha "amostra: a mesma semente em 2 threads"

# Without --amostra the estimate of the full run decides, and says so.
"$CLI" verificar "$tmp/lm5" "${lm[@]}" --semente 5 >"$tmp/o" 2>"$tmp/e" || falha "acima do tempo: status"
grep -qE '^Verificação completa levaria cerca de .+ \(4\.191\.844\.505\.805\.495 sorteios\)\. Estimando por amostragem' "$tmp/e" ||
  falha "acima do tempo: aviso ($(cat "$tmp/e"))"
grep -qE 'em 10\.000\.000 sorteios de 4\.191\.844\.505\.805\.495\.$' "$tmp/o" || falha "acima do tempo: amostra padrão"

# A tiny budget sends even a small closure to the sample; --completa runs every draw whatever the budget.
dez="01 02 03 04 05 06 07 08 09 10"
"$CLI" gerar --numeros "$dez" --marcado 6 --garantia 6 --condicao 6 >"$tmp/c10" 2>/dev/null
dez=(--numeros "$dez" --marcado 6 --garantia 6 --condicao 6)
"$CLI" verificar "$tmp/c10" "${dez[@]}" --tempo-maximo 0 --amostra 2000 --semente 1 >"$tmp/o" 2>"$tmp/e" ||
  falha "orçamento mínimo: status"
grep -qE '^Estimativa por amostragem: 100,0000 % cobertos .* em 2\.000 sorteios de 210\.$' "$tmp/o" ||
  falha "orçamento mínimo: amostra ($(cat "$tmp/o"))"
"$CLI" verificar "$tmp/c10" "${dez[@]}" --tempo-maximo 0 --completa >"$tmp/o" 2>"$tmp/e" ||
  falha "--completa: status"
grep -qE '^[0-9]+\. Sendo 0 não fechados em 210 sorteios não repetidos\.' "$tmp/o" || falha "--completa: texto"

# Ctrl+C during a sample: how far it got, status 130.
"$CLI" verificar "$tmp/lm5" "${lm[@]}" --amostra 2000000000 --semente 1 >"$tmp/o" 2>"$tmp/e" &
pid=$!
sleep 1
kill -INT $pid
wait $pid
[ $? -eq 130 ] || falha "amostra Ctrl+C: status"
grep -qE '^Interrompido após [0-9.]+ de 2\.000\.000\.000 sorteios \([0-9,]+ %\)\.$' "$tmp/o" ||
  falha "amostra Ctrl+C: texto ($(cat "$tmp/o"))"

ruins=(
  "verificar $tmp/lm5 --numeros 1,2,3 --marcado 2 --garantia 2 --condicao 2 --amostra 0"
)
confereRuins

[ $falhas -eq 0 ] || exit 1
echo "ok"
