### Las salas del mapa fuera de los combates: lo que dice la pantalla de un
### evento alrededor de su historia (avisos, formularios, los acertijos de
### escucha y una línea por cada efecto de un resultado), la de recompensas y
### fichajes, el descanso, el tesoro y la tienda. Las líneas numeradas de una
### misma clave se leen todas seguidas (descanso, tesoro) o se elige una al
### azar (tienda).

## Pantalla de evento

evento-hint-leer = Flechas para leer; Intro en una opción para elegirla.
evento-aceptar = Aceptar
evento-elige = Elegir otra opción
evento-elige-carta = Elegir la carta que mejoras
evento-empieza-combate = Empezar el combate
evento-continuar = Continuar

## Una línea por cada efecto de un resultado

evento-ganas-oro = Ganas { $oro } de oro.
evento-pierdes-oro = Pierdes { $oro } de oro.
evento-curas = Recuperas { $vida } de vida.
evento-pierdes-vida = Pierdes { $vida } de vida.
evento-vida-maxima-sube = Tu vida máxima sube { $vida }.
evento-vida-maxima-baja = Tu vida máxima baja { $vida }.
evento-ganas-carta = Nueva carta en tu mazo: { $carta }.
evento-ganas-accesorio = Nuevo accesorio: { $accesorio }.
evento-mejoras-carta = Carta mejorada: { $carta }.
evento-carta-transformada = { $antes } se ha convertido en { $carta }.
evento-proximo-saturacion = Empezarás el próximo combate con { $saturacion } de saturación más.
evento-proximo-energia = Tendrás { $energia } de energía más al empezar el próximo combate.
evento-proximo-vulnerable = Empezarás el próximo combate con { $n } de Vulnerable.
evento-bloqueo-jefe = Contra el próximo jefe empezarás con { $bloqueo } de bloqueo.

## Acertijos de escucha
# Las líneas de la transcripción (opción «acertijos-texto») dicen lo que suena.

acertijo-pitido = Pitido { $n }.
acertijo-llegada = Ding: el viaje termina.
acertijo-autobus-empieza = El autobús arranca. Cuenta las paradas; los semáforos no cuentan.
acertijo-parada = Detención { $n }: una parada.
acertijo-semaforo = Detención { $n }: un semáforo.
acertijo-latas-orden = Escucha las tres latas, de izquierda a derecha.
acertijo-lata-liquido = Lata { $n }: chapoteo de líquido.
acertijo-lata-solidos = Lata { $n }: algo pequeño y duro que rueda.
acertijo-lata-pegajoso = Lata { $n }: algo blando y pegajoso.
acertijo-cajas-orden = Escucha las tres cajas, de izquierda a derecha. La tuya es la del blíster.
acertijo-caja-blister = Caja { $n }: crujido de blíster.
acertijo-caja-frasco = Caja { $n }: pastillas sueltas en un frasco.
acertijo-caja-sobres = Caja { $n }: roce de sobres de papel.
evento-autobus-detencion = El autobús se detiene. ¿Te bajas?
evento-autobus-final = Final del trayecto: todo el mundo abajo.
evento-autobus-si = Bajarme aquí
evento-autobus-no = Seguir en el autobús

## Recompensas de un combate

recompensa-titulo = Recompensas
recompensa-oro = { $oro } de oro
recompensa-oro-cogido = { $oro } de oro. Ahora tienes { $total }.
recompensa-carta = Elegir una carta
recompensa-carta-anadida = { $carta } entra en tu mazo.
recompensa-saltar-carta = No quiero ninguna carta
recompensa-saltar = No, gracias
recompensa-accesorio = Accesorio: { $accesorio }
recompensa-cogida = Te llevas { $recompensa }.
recompensa-consumible = Consumible: { $consumible }
recompensa-consumible-lleno = No te cabe { $consumible }. ¿Cuál tiras para hacerle sitio?
recompensa-consumible-tirar = Tirar { $consumible }
recompensa-consumible-dejar = Dejar el nuevo aquí
recompensa-continuar = Seguir el camino
confirmar-saltar-recompensa = No has elegido carta. Pulsa otra vez para dejarla.
confirmar-cancelado = Lo dejas pasar.

## Fichajes

fichaje-aparece = Un enemigo quiere unirse a ti.
fichaje-opcion = Fichar a un enemigo
fichaje-opcion-nombre = Fichar: { $enemigo }
fichaje-elige = ¿A quién fichas?
fichaje-limite = Ya llevas { $max } fichajes, el máximo.
fichaje-limite-cambiar = { $enemigo } quiere entrar: suelta a uno para hacerle sitio.
fichaje-soltar = Soltar { $carta }
fichaje-soltado = { $carta } se despide de ti.
fichaje-hecho = { $carta } se une a tu mazo.
fichaje-rechazado = Hoy no fichas a nadie.
fichaje-legendaria-titulo = Recompensa del jefe
fichaje-legendaria-carta = Carta legendaria: { $carta }
fichaje-legendaria-accesorio = Accesorio del jefe: { $accesorio }
fichaje-legendaria-hecho = La carta legendaria es tuya.

## Descanso

descanso-titulo = Zona de descanso
descanso-texto-1 = Un banco a la sombra, una fuente que suena cerca y nadie que te pregunte nada.
descanso-texto-2 = Puedes descansar o dedicar un rato a mejorar una carta.
descanso-estado = Tienes { $vida } de vida de { $max }.
descanso-opcion-descansar = Descansar: recuperas { $vida } de vida
descanso-opcion-actualizar = Mejorar una carta
descanso-actualizar-elegir = ¿Qué carta mejoras?
descanso-descansar-resultado-1 = Te sientas, cierras los ojos y escuchas el agua un buen rato.
descanso-descansar-resultado-2 = Cuando te levantas, te sientes mejor.
descanso-actualizar-resultado-1 = Repasas { $carta } con calma hasta que te sale mejor que nunca.
descanso-mejorada = Carta mejorada: { $carta }.

## Tesoro

tesoro-titulo = Un cofre
tesoro-texto-1 = En medio del pasillo hay un cofre. Suena hueco, pero algo se mueve dentro.
tesoro-opcion-abrir = Abrir el cofre
tesoro-resultado-1 = Levantas la tapa y metes la mano.
tesoro-resultado-2 = { $accesorio }

## Tienda

tienda-titulo = La tienda
tienda-saludo-1 = «¡Hola! Todo está en braille, y lo que no, te lo leo».
tienda-saludo-2 = «Pasa, pasa. Hoy tengo cosas buenas».
tienda-saludo-3 = «Cuidado con el escalón… ah, no, que lo quitamos. Adelante».
tienda-saludo-4 = «¿Buscas algo en concreto o vienes a curiosear?».
tienda-tu-oro = Tienes { $oro } de oro.
tienda-comprar-carta = { $carta } Cuesta { $oro } de oro
tienda-comprar-accesorio = Accesorio: { $accesorio } Cuesta { $oro } de oro
tienda-comprar-consumible = Consumible: { $consumible } Cuesta { $oro } de oro
tienda-agotado = vendido
tienda-eliminar = Quitar una carta de tu mazo: { $oro } de oro
tienda-eliminar-elegir = ¿Qué carta quitas?
tienda-eliminado = { $carta } sale de tu mazo.
tienda-eliminar-usado = Hoy ya te he quitado una carta.
tienda-salir = Salir de la tienda
confirmar-comprar = ¿Compras { $objeto } por { $precio } de oro? Pulsa otra vez para comprar.
confirmar-eliminar-carta = ¿Quitas { $carta } de tu mazo? Pulsa otra vez para confirmar.
consumible-sin-hueco = No te cabe otro consumible.
tienda-comprado-1 = «Buena elección».
tienda-comprado-2 = «Es tuyo. Que te dure».
tienda-comprado-3 = «Me lo quitan de las manos».
tienda-comprado-4 = «Hecho. ¿Algo más?».
tienda-sin-oro-1 = { $falta ->
    [one] Te falta 1 de oro.
   *[other] Te faltan { $falta } de oro.
}
tienda-sin-oro-2 = { $falta ->
    [one] «Casi: falta 1 de oro».
   *[other] «Casi: faltan { $falta } de oro».
}
tienda-sin-oro-3 = «No llega. Vuelve con { $falta } de oro más».
tienda-despedida-1 = «¡Hasta la próxima!».
tienda-despedida-2 = «Cuidado ahí fuera».
tienda-despedida-3 = «Vuelve cuando quieras».
