### Los 31 eventos de una partida: título, historia (líneas numeradas que se
### leen una a una), opciones y resultados. Los resultados numerados se leen
### todos, en orden; las líneas de cada efecto (oro, vida, cartas) las añade
### la pantalla después. Los textos pueden usar $planta, $parada y $n (los
### números del acertijo de la visita) y, en los resultados, $accesorio y
### $carta (el primer accesorio y la primera carta ganados).
###
### Las formas "-es-ES" y "-es-419" sustituyen a la clave sin sufijo solo
### donde las regiones hablan distinto (ascensor y elevador, planta y piso,
### móvil y celular).

## El ascensor que habla (acertijo: contar los pitidos)

evento-ascensor-titulo = El ascensor que habla
evento-ascensor-titulo-es-419 = El elevador que habla
evento-ascensor-texto-1 = Tienes una cita en un edificio de oficinas que no conoces.
evento-ascensor-texto-2 = El ascensor tiene voz, pero el portero te avisa: «No le hagas caso, se equivoca siempre de planta».
evento-ascensor-texto-2-es-419 = El elevador tiene voz, pero el portero te avisa: «No le hagas caso, siempre se equivoca de piso».
evento-ascensor-texto-3 = Lo que no falla es el pitido: suena uno por cada planta que sube.
evento-ascensor-texto-3-es-419 = Lo que no falla es el pitido: suena uno por cada piso que sube.
evento-ascensor-texto-4 = Entras, pulsas el botón y las puertas se cierran.
evento-ascensor-texto-5 = Escucha con atención.
evento-ascensor-voz = Voz del ascensor: «Planta { $planta }».
evento-ascensor-voz-es-419 = Voz del elevador: «Piso { $planta }».
evento-ascensor-pregunta = ¿Cuántas plantas ha subido?
evento-ascensor-pregunta-es-419 = ¿Cuántos pisos subió?

evento-ascensor-opcion-bajar = Bajar al sótano a ver qué hay
evento-ascensor-opcion-bajar-resultado-oro-1 = En el sótano, junto a los contadores, hay una hucha con una nota: «Para quien llegue hasta aquí».
evento-ascensor-opcion-bajar-resultado-oro-1-es-419 = En el sótano, junto a los medidores, hay una alcancía con una nota: «Para quien llegue hasta aquí».
evento-ascensor-opcion-bajar-resultado-combate-1 = En el sótano no estás solo. Algo se mueve entre las cajas, y no parece simpático.
evento-ascensor-opcion-contar = Decir cuántas plantas ha subido: { $oro } de oro y { $vida } de vida si aciertas, { $dano } de daño si no
evento-ascensor-opcion-contar-es-419 = Decir cuántos pisos subió: { $oro } de oro y { $vida } de vida si aciertas, { $dano } de daño si no
evento-ascensor-opcion-contar-resultado-acierto-1 = { $n }, exacto. Llegas a tu cita a la primera y te invitan a café con pastas.
evento-ascensor-opcion-contar-resultado-acierto-1-es-419 = { $n }, exacto. Llegas a tu cita a la primera y te invitan a café con galletas.
evento-ascensor-opcion-contar-resultado-fallo-1 = No: eran { $n }. Sales donde no es y te encuentras una puerta de cristal de frente.
evento-ascensor-opcion-contar-resultado-fallo-1-es-419 = No: eran { $n }. Sales donde no es y te encuentras una puerta de vidrio de frente.
evento-ascensor-opcion-escuchar = Pedir al ascensor que repita el viaje
evento-ascensor-opcion-escuchar-es-419 = Pedir al elevador que repita el viaje
evento-ascensor-opcion-escalera = Subir por la escalera: recibes { $dano } de daño
evento-ascensor-opcion-escalera-resultado-1 = Subes a pie, peldaño a peldaño. Llegas, pero tus piernas no te lo perdonan.

## El autobús sin megafonía (acertijo: contar las paradas)

evento-autobus-titulo = El autobús sin megafonía
evento-autobus-texto-1 = Hoy la megafonía del autobús no funciona: nadie anuncia las paradas.
evento-autobus-texto-2 = Tienes que bajarte en la parada número { $parada }.
evento-autobus-texto-3 = El autobús también se para en los semáforos, y esos no cuentan.

evento-autobus-opcion-contar = Contar las paradas tú: { $oro } de oro si bajas en la tuya, { $dano } de daño si no
evento-autobus-opcion-contar-resultado-acierto-1 = Bajas justo en tu parada. Llegas a tiempo al curso y te pagan el viaje.
evento-autobus-opcion-contar-resultado-fallo-1 = No era esa. Te toca volver a pie, y la acera está llena de patinetes.
evento-autobus-opcion-preguntar = Pedir al conductor que te avise: si se olvida, { $dano } de daño
evento-autobus-opcion-preguntar-resultado-acierto-1 = El conductor te avisa con un «¡Esta es la tuya!». Da gusto.
evento-autobus-opcion-preguntar-resultado-fallo-1 = El conductor dice que sí y se olvida. Acabas en la otra punta de la ciudad.

## La encuesta de accesibilidad

evento-encuesta-titulo = La encuesta de accesibilidad
evento-encuesta-texto-1 = Una empresa quiere saber tu opinión sobre su accesibilidad.
evento-encuesta-texto-2 = La encuesta tiene botones sin nombre, un captcha de imágenes y un temporizador.
evento-encuesta-texto-3 = Al final promete un regalo.

evento-encuesta-opcion-rellenar = Rellenarla a pesar de todo: pierdes { $vida } de vida
evento-encuesta-opcion-rellenar-es-419 = Llenarla a pesar de todo: pierdes { $vida } de vida
evento-encuesta-opcion-rellenar-resultado-1 = Cuarenta minutos y tres captchas después, la envías. El regalo llega: { $accesorio }.
evento-encuesta-opcion-queja = Escribir una queja detallada
evento-encuesta-opcion-queja-resultado-1 = Tu queja es tan precisa que da un poco de miedo. Te queda un poso de sarcasmo.

## La gallinita ciega

evento-gallinita-titulo = La gallinita ciega
evento-gallinita-texto-1 = En un cumpleaños, los niños juegan a la gallinita ciega.
evento-gallinita-texto-2 = Uno se te acerca: «¿Juegas? Tú no necesitas el pañuelo».
evento-gallinita-texto-3 = Los padres ya están apostando.

evento-gallinita-opcion-jugar = Jugar, con ventaja: ganas { $oro } de oro
evento-gallinita-opcion-jugar-resultado-1 = Ganas todas las rondas. Los padres pagan la apuesta entre risas.
evento-gallinita-opcion-ensenar = Enseñarles a orientarse con chasquidos
evento-gallinita-opcion-ensenar-resultado-1 = Les enseñas a chasquear la lengua y escuchar el eco. Tú también afinas el oído.

## El cajero mudo

evento-cajero-titulo = El cajero mudo
evento-cajero-texto-1 = Necesitas dinero y el único cajero de la calle no habla.
evento-cajero-texto-2 = Un desconocido se ofrece a ayudarte «sin ningún interés».
evento-cajero-texto-3 = En el lateral notas una toma de auriculares tapada con cinta.

evento-cajero-opcion-sacar = Dejar que el desconocido te ayude: sacas { $oro } de oro, quizá menos
evento-cajero-opcion-sacar-resultado-1 = Sacas el dinero. El desconocido se despide… y se lleva { $robo } de «comisión».
evento-cajero-opcion-tapar = Quitar la cinta y enchufar tus auriculares: sacas { $oro } de oro
evento-cajero-opcion-tapar-resultado-1 = El cajero tenía voz, escondida. Sacas lo justo sin que nadie mire.

## El menú en código QR

evento-qr-titulo = El menú en código QR
evento-qr-texto-1 = En el restaurante no hay carta: solo un código QR pegado en la mesa.
evento-qr-texto-1-es-419 = En el restaurante no hay menú impreso: solo un código QR pegado en la mesa.
evento-qr-texto-2 = El camarero tiene prisa.
evento-qr-texto-2-es-419 = El mesero tiene prisa.

evento-qr-opcion-siempre = Pedir lo de siempre: recuperas { $vida } de vida
evento-qr-opcion-siempre-resultado-1 = Lo de siempre nunca falla. Comes tranquilo.
evento-qr-opcion-leer = Leer el menú con el móvil: recuperas { $vida } de vida, pero empiezas el próximo combate con { $saturacion } de saturación
evento-qr-opcion-leer-es-419 = Leer el menú con el celular: recuperas { $vida } de vida, pero empiezas el próximo combate con { $saturacion } de saturación
evento-qr-opcion-leer-resultado-1 = Tras diez minutos apuntando a la mesa, das con el PDF. Comes de maravilla, pero acabas saturado.
evento-qr-opcion-inventar = Inventarte un plato: recuperas { $vida } de vida o recibes { $dano } de daño
evento-qr-opcion-inventar-resultado-bien-1 = «Lo que coma el chef». Y el chef come muy bien.
evento-qr-opcion-inventar-resultado-mal-1 = «Lo que coma el chef». El chef, por lo visto, come muy picante.

## La quedada de audiojuegos

evento-audiojuegos-titulo = La quedada de audiojuegos
evento-audiojuegos-texto-1 = En la asociación hay quedada de audiojuegos.
evento-audiojuegos-texto-2 = En una mesa juegan una partida de cartas a todo volumen; en otra, alguien busca quien pruebe su juego nuevo.

evento-audiojuegos-opcion-unirte = Unirte a la partida de cartas
evento-audiojuegos-opcion-unirte-resultado-1 = Aprendes una jugada brillante: { $carta }. También se te pega el ruido de la sala.
evento-audiojuegos-opcion-probar = Probar el juego nuevo: pierdes { $vida } de vida y ganas { $oro } de oro
evento-audiojuegos-opcion-probar-resultado-1 = Encuentras un fallo enorme. Te pagan por el informe; el dolor de cabeza va de regalo.

## Cervezas con la asociación

evento-cervezas-titulo = Cervezas con la asociación
evento-cervezas-texto-1 = Después de la reunión, la gente de la asociación se va de cañas.
evento-cervezas-texto-1-es-419 = Después de la reunión, la gente de la asociación se va por unas cervezas.
evento-cervezas-texto-2 = Los veteranos ya empiezan con las batallitas de siempre.

evento-cervezas-opcion-escuchar = Quedarte a escuchar las batallitas: recuperas { $vida } de vida
evento-cervezas-opcion-escuchar-resultado-1 = Entre anécdota y anécdota, alguien te regala algo que ya no usa: { $accesorio }.
evento-cervezas-opcion-irte = Irte pronto a casa: recuperas { $vida } de vida
evento-cervezas-opcion-irte-resultado-1 = Te vas a casa, cenas algo y duermes de un tirón.

## El botón del pánico

evento-boton-panico-titulo = El botón del pánico
evento-boton-panico-texto-1 = En la pared del ascensor hay un botón grande y redondo. No tiene etiqueta ni relieve.
evento-boton-panico-texto-1-es-419 = En la pared del elevador hay un botón grande y redondo. No tiene etiqueta ni relieve.
evento-boton-panico-texto-2 = Podría ser la alarma. Podría ser cualquier cosa.

evento-boton-panico-opcion-tocar = Pulsarlo, a ver qué pasa
evento-boton-panico-opcion-tocar-resultado-oro-1 = Suena una musiquita y el ascensor te da las gracias por tu visita. Y unas monedas.
evento-boton-panico-opcion-tocar-resultado-oro-1-es-419 = Suena una musiquita y el elevador te da las gracias por tu visita. Y unas monedas.
evento-boton-panico-opcion-tocar-resultado-carta-1 = Se abre una trampilla y cae algo en tu mano: { $carta }.
evento-boton-panico-opcion-tocar-resultado-dano-1 = Era la alarma. Te llevas el susto y el pitido en los oídos un buen rato.
evento-boton-panico-opcion-ayuda = Pedir que alguien lo etiquete
evento-boton-panico-opcion-ayuda-resultado-1 = Un vecino le pega una etiqueta en braille: «Alarma». Apuntas la idea para el futuro.

## La vidente de las fotos

evento-vidente-foto-titulo = La vidente de las fotos
evento-vidente-foto-texto-1 = Una señora que ve perfectamente te hace una foto sin preguntar.
evento-vidente-foto-texto-1-es-419 = Una señora que ve perfectamente te toma una foto sin preguntar.
evento-vidente-foto-texto-2 = «Es para mis redes. ¡Eres toda una inspiración!».
evento-vidente-foto-texto-3 = Tú solo estabas comprando el pan.

evento-vidente-foto-opcion-enfadarte = Enfadarte
evento-vidente-foto-opcion-enfadarte-es-419 = Enojarte
evento-vidente-foto-opcion-enfadarte-resultado-1 = Le dices lo que piensas. Sus seguidores vienen a defenderla.
evento-vidente-foto-opcion-seguir = Seguirle el juego y cobrarle la foto: ganas { $oro } de oro
evento-vidente-foto-opcion-seguir-resultado-1 = Le explicas que tus derechos de imagen tienen tarifa. Paga sin rechistar.
evento-vidente-foto-opcion-devolver = Devolverle el comentario
evento-vidente-foto-opcion-devolver-resultado-1 = «Tú también me inspiras: a comprar el pan más temprano». Te sale solo.

## El cupón del día (solo en España)

evento-cupon-titulo = El cupón del día
evento-cupon-texto-1 = En la esquina de siempre, la vendedora de cupones te saluda por tu nombre.
evento-cupon-texto-2 = «Hoy llevo uno que termina en tu número de la suerte».

evento-cupon-opcion-comprar = Comprar un cupón: pagas { $oro } de oro, con una posibilidad entre { $n } de ganar { $premio } de oro
evento-cupon-opcion-comprar-resultado-premio-1 = ¡Ha tocado! La vendedora lo celebra contigo como si fuera suyo.
evento-cupon-opcion-comprar-resultado-nada-1 = No ha tocado. «Mañana más», te dice, y tiene razón.
evento-cupon-opcion-charlar = Charlar un rato con ella
evento-cupon-opcion-charlar-resultado-1 = Te cuenta todos los chismes del barrio, y un truco para plantarle cara al jefe que te espera.

## La piñata (solo en Latinoamérica)

evento-pinata-titulo = La piñata
evento-pinata-texto-1 = En la fiesta del barrio te dan el palo para romper la piñata.
evento-pinata-texto-2 = «Tú no necesitas la venda», dice alguien, y todos se ríen, tú también.
evento-pinata-texto-3 = Desde la mesa llega un olor a pastel recién hecho.

evento-pinata-opcion-pegar = Darle a la piñata con todo
evento-pinata-opcion-pegar-resultado-1 = Escuchas el balanceo, esperas y ¡zas! Dulces por todas partes. Tu golpe sale mejor que nunca.
evento-pinata-opcion-pastel = Ir directo por el pastel: recuperas { $vida } de vida
evento-pinata-opcion-pastel-resultado-1 = Mientras los demás persiguen dulces, tú te sirves la mejor rebanada.

## Las latas sin etiqueta (acertijo: agitar y escuchar)

evento-latas-titulo = Las latas sin etiqueta
evento-latas-texto-1 = Tienes hambre y en la despensa quedan tres latas iguales, sin etiqueta.
evento-latas-texto-2 = Una es sopa, otra garbanzos y otra comida para gatos.
evento-latas-texto-3 = En la de garbanzos, además, tu abuela escondía sus ahorros.
evento-latas-texto-4 = El gato te observa desde la puerta.
evento-latas-texto-5 = Escucha las tres latas.
evento-latas-lata = { $n ->
    [1] Lata de la izquierda
    [2] Lata del centro
   *[other] Lata de la derecha
}
evento-latas-ya-agitada = Esa ya la has agitado. Prueba con otra.

evento-latas-opcion-agitar = Agitar una lata y escucharla
evento-latas-opcion-abrir = Abrir una lata
evento-latas-opcion-abrir-resultado-sopa-1 = Sopa caliente. Justo lo que necesitabas.
evento-latas-opcion-abrir-resultado-garbanzos-1 = Garbanzos, y debajo, un billete doblado. Gracias, abuela.
evento-latas-opcion-abrir-resultado-gato-1 = Comida para gatos. El gato se la come encantado y, de paso, se pasea por tu teclado: { $carta }.
evento-latas-opcion-pedir = Pedir comida a domicilio: pagas { $oro } de oro y recuperas { $vida } de vida
evento-latas-opcion-pedir-resultado-1 = Llega en media hora. Las latas, para otro día.

## La entrevista de trabajo

evento-entrevista-titulo = La entrevista de trabajo
evento-entrevista-texto-1 = La entrevista va bien hasta que te preguntan cómo vas a leer la pantalla.
evento-entrevista-texto-2 = Luego, si sabes vestirte solo.

evento-entrevista-opcion-paciencia = Responder con paciencia: recuperas { $vida } de vida
evento-entrevista-opcion-paciencia-resultado-1 = Respiras y lo explicas todo, despacio. Al final hasta parecen haber aprendido algo.
evento-entrevista-opcion-sarcasmo = Responder con sarcasmo: recibes { $dano } de daño
evento-entrevista-opcion-sarcasmo-resultado-1 = «Me visto a oscuras, como todo el mundo a las siete de la mañana». No les hace gracia; a ti, mucha.
evento-entrevista-opcion-braille = Pasarles la prueba técnica en braille: ganas { $oro } de oro
evento-entrevista-opcion-braille-resultado-1 = Nadie en la sala sabe leerla. Te pagan la entrevista por las molestias.

## La cita a ciegas

evento-cita-ciegas-titulo = La cita a ciegas
evento-cita-ciegas-texto-1 = Tu amiga te ha preparado una cita a ciegas.
evento-cita-ciegas-texto-2 = «Para ti todas lo son», dice, muy orgullosa del chiste.
evento-cita-ciegas-texto-3 = Tu cita acaba de llegar y huele a colonia cara.

evento-cita-ciegas-opcion-encantador = Ser encantador
evento-cita-ciegas-opcion-encantador-resultado-1 = La conversación fluye. Al despedirse te regala algo: { $accesorio }.
evento-cita-ciegas-opcion-chistes = Contar chistes
evento-cita-ciegas-opcion-chistes-resultado-1 = No se ríe de ninguno, pero te enseña un truco que no conocías: { $carta }.
evento-cita-ciegas-opcion-cuenta = Pedir la cuenta y volver a casa: recuperas { $vida } de vida
evento-cita-ciegas-opcion-cuenta-resultado-1 = Vuelves a casa, te pones el pijama y descansas. Hay planes peores.

## El taxi y el perro guía

evento-taxi-perro-titulo = El taxi y el perro guía
evento-taxi-perro-texto-1 = Llueve. Por fin para un taxi.
evento-taxi-perro-texto-2 = El conductor ve a tu perro guía y dice que en su coche no entran animales.
evento-taxi-perro-texto-2-es-419 = El conductor ve a tu perro guía y dice que en su carro no entran animales.
evento-taxi-perro-texto-3 = Tu perro, empapado, mueve la cola de todos modos.

evento-taxi-perro-opcion-discutir = Discutir con el conductor
evento-taxi-perro-opcion-discutir-resultado-1 = El conductor baja del taxi dispuesto a todo. Tú también.
evento-taxi-perro-opcion-otro = Esperar otro taxi: pagas { $oro } de oro
evento-taxi-perro-opcion-otro-resultado-1 = El siguiente taxi llega tarde y cobra de más, pero el conductor le da una galleta al perro.
evento-taxi-perro-opcion-ley = Recitarle la ley de los perros guía
evento-taxi-perro-opcion-ley-resultado-1 = Te la sabes de memoria, artículo por artículo. El conductor abre la puerta sin decir nada.

## La firma en el banco

evento-firma-banco-titulo = La firma en el banco
evento-firma-banco-texto-1 = En el banco te piden que firmes un contrato de doce páginas.
evento-firma-banco-texto-2 = «Es lo de siempre», dice el empleado. «Firme aquí, aquí y aquí».

evento-firma-banco-opcion-firmar = Firmar sin más
evento-firma-banco-opcion-firmar-resultado-oro-1 = Era de verdad lo de siempre: te devuelven una comisión mal cobrada.
evento-firma-banco-opcion-firmar-resultado-maldicion-1 = Lo de siempre incluía, por lo visto, una suscripción mensual. Buena suerte para darte de baja.
evento-firma-banco-opcion-exigir = Exigir que te lean el contrato entero
evento-firma-banco-opcion-exigir-resultado-1 = Te lo leen entero, en voz alta, delante de la cola. Sales con una queja bien armada y su hoja de reclamaciones.
evento-firma-banco-opcion-exigir-resultado-1-es-419 = Te lo leen entero, en voz alta, delante de la cola. Sales con una queja bien armada y su libro de quejas.

## La farmacia de guardia (acertijo: la caja correcta)

evento-farmacia-titulo = La farmacia de guardia
evento-farmacia-titulo-es-419 = La farmacia de turno
evento-farmacia-texto-1 = Es tarde y te duele la cabeza. La farmacia de guardia está cerrada; atiende por una ventanilla.
evento-farmacia-texto-1-es-419 = Es tarde y te duele la cabeza. La farmacia de turno está cerrada; atiende por una ventanilla.
evento-farmacia-texto-2 = El farmacéutico deja tres cajas iguales en el mostrador: «Una es la suya».
evento-farmacia-texto-3 = Ninguna tiene braille.
evento-farmacia-texto-4 = Tu medicina viene siempre en blíster.
evento-farmacia-texto-5 = Escucha las tres cajas.
evento-farmacia-caja = { $n ->
    [1] Caja de la izquierda
    [2] Caja del centro
   *[other] Caja de la derecha
}

evento-farmacia-opcion-tomar = Tomar una caja: { $vida } de vida si aciertas, { $dano } de daño si no
evento-farmacia-opcion-tomar-resultado-acierto-1 = Crujido de blíster: es la tuya. El dolor de cabeza se va en media hora.
evento-farmacia-opcion-tomar-resultado-fallo-1 = No era esa. Pasas la noche con dolor de cabeza y un ligero mareo.
evento-farmacia-opcion-marcar = Pedir que te marquen las cajas: pagas { $oro } de oro y recuperas { $vida } de vida
evento-farmacia-opcion-marcar-resultado-1 = El farmacéutico pega etiquetas en relieve en todas tus cajas. Te vas más tranquilo.
evento-farmacia-opcion-app = Leer las cajas con una aplicación
evento-farmacia-opcion-app-resultado-1 = La descargas y funciona a la primera. Te la quedas: { $accesorio }.
evento-farmacia-opcion-app-ya-la-tienes = Ya tenías la aplicación: lees las cajas al momento y te tomas la tuya. { $vida } de vida.

## Soñar en colores

evento-sueno-colores-titulo = ¿Sueñas en colores?
evento-sueno-colores-texto-1 = En la sala de espera, alguien se sienta a tu lado.
evento-sueno-colores-texto-2 = «Perdona la pregunta… ¿Los ciegos soñáis en colores?».
evento-sueno-colores-texto-2-es-419 = «Perdona la pregunta… ¿Los ciegos sueñan en colores?».
evento-sueno-colores-texto-3 = Es la quinta vez que te lo preguntan esta semana.

evento-sueno-colores-opcion-serio = Contestar en serio: pierdes { $vida } de vida
evento-sueno-colores-opcion-serio-resultado-1 = Se lo explicas con calma. Se queda pensativo y tú, un poco más cansado.
evento-sueno-colores-opcion-braille = «Sueño en braille»
evento-sueno-colores-opcion-braille-resultado-1 = Se lo cree. Tú te guardas la respuesta para la próxima vez.
evento-sueno-colores-opcion-chistes = Contestar con chistes
evento-sueno-colores-opcion-chistes-resultado-1 = Cada chiste le trae tres preguntas más. Y esta vez no piensa parar.

## El mejor lector de pantalla 4000

evento-mejor-lector-4000-titulo = El mejor lector de pantalla
evento-mejor-lector-4000-texto-1 = En el foro alguien pregunta cuál es el mejor lector de pantalla.
evento-mejor-lector-4000-texto-2 = Lleva cuatro mil respuestas, y los dos bandos están que arden.

evento-mejor-lector-4000-opcion-responder = Responder con tu opinión
evento-mejor-lector-4000-opcion-responder-resultado-1 = Ambos bandos se te echan encima a la vez.
evento-mejor-lector-4000-opcion-moderador = Avisar a la moderación: pagas { $oro } de oro
evento-mejor-lector-4000-opcion-moderador-resultado-1 = Pagas la cuota del foro y la moderación cierra el hilo. Aprendes cómo se hace.
evento-mejor-lector-4000-opcion-cerrar = Cerrar el foro y salir a pasear: recuperas { $vida } de vida
evento-mejor-lector-4000-opcion-cerrar-resultado-1 = El aire fresco no tiene hilo de respuestas. Vuelves como nuevo.

## La suscripción premium de regalo

evento-regalo-premium-titulo = La suscripción de regalo
evento-regalo-premium-texto-1 = Te llega un correo: «¡Has ganado un año de suscripción premium!».
evento-regalo-premium-texto-2 = Solo tienes que escribir tu contraseña en el enlace.

evento-regalo-premium-opcion-avisar = Avisar a tus amigos de que es una estafa
evento-regalo-premium-opcion-avisar-resultado-1 = Les ahorras un buen disgusto. Uno te lo agradece con un regalo: { $accesorio }.
evento-regalo-premium-opcion-falsa = Denunciarla como estafa: ganas { $oro } de oro
evento-regalo-premium-opcion-falsa-resultado-1 = Tu banco te da las gracias y te devuelve un cargo antiguo que ni recordabas.
evento-regalo-premium-opcion-real = Creértelo y escribir la contraseña
evento-regalo-premium-opcion-real-resultado-1 = No había premio. Ahora tienes que cambiar la contraseña, y no recuerdas la nueva.

## El hilo de 2009

evento-reflotar-2009-titulo = El hilo de 2009
evento-reflotar-2009-texto-1 = Buscas ayuda con un problema rarísimo y encuentras un hilo de 2009.
evento-reflotar-2009-texto-2 = Alguien tenía exactamente tu problema. Última respuesta: «Ya lo arreglé». Sin decir cómo.

evento-reflotar-2009-opcion-contestar = Contestar con tu solución cuando la encuentres
evento-reflotar-2009-opcion-contestar-resultado-1 = Lo investigas a fondo hasta dar con la solución, y la escribes para quien venga después.
evento-reflotar-2009-opcion-reflotar = Reflotar el hilo: «¿Y cómo lo arreglaste?»
evento-reflotar-2009-opcion-reflotar-resultado-1 = Quince años después, alguien contesta. Te quedas con la técnica.
evento-reflotar-2009-opcion-reportar = Reportar el hilo y echarte una siesta: recuperas { $vida } de vida
evento-reflotar-2009-opcion-reportar-resultado-1 = El hilo sigue ahí. Tú, al menos, has descansado.

## La beta cien por cien accesible

evento-beta-100-accesible-titulo = La beta cien por cien accesible
evento-beta-100-accesible-texto-1 = Una aplicación nueva promete ser cien por cien accesible.
evento-beta-100-accesible-texto-2 = En la pantalla de inicio, tu lector solo dice: «Botón. Botón. Botón».

evento-beta-100-accesible-opcion-probar = Probarla a fondo
evento-beta-100-accesible-opcion-probar-resultado-1 = Algo bueno tiene: { $carta }. Pero también trae algo que no pediste.
evento-beta-100-accesible-opcion-opinar = Dejar tu opinión en la tienda de aplicaciones
evento-beta-100-accesible-opcion-opinar-resultado-1 = Tu reseña de una estrella despierta a algo que vivía dentro de la aplicación.
evento-beta-100-accesible-opcion-pasar = Pasar de largo
evento-beta-100-accesible-opcion-pasar-resultado-1 = Ya habrá otra beta. Siempre hay otra beta.

## El torneo con trampas

evento-torneo-trampas-titulo = El torneo con trampas
evento-torneo-trampas-texto-1 = En la final del torneo de audiojuegos, tu rival gana con una jugada imposible.
evento-torneo-trampas-texto-2 = Tú lo has oído perfectamente: ha hecho trampa.

evento-torneo-trampas-opcion-defenderte = Plantarle cara
evento-torneo-trampas-opcion-defenderte-resultado-1 = Tu rival no piensa admitirlo por las buenas.
evento-torneo-trampas-opcion-grabacion = Ponerle la grabación al jurado: ganas { $oro } de oro, pero empiezas el próximo combate con { $saturacion } de saturación
evento-torneo-trampas-opcion-grabacion-resultado-1 = El jurado escucha la grabación tres veces y te da el premio. Tanta tensión te deja saturado.
evento-torneo-trampas-opcion-retirarte = Retirarte con dignidad: recuperas { $vida } de vida y pierdes { $perdida } de oro
evento-torneo-trampas-opcion-retirarte-resultado-1 = Pierdes la inscripción, pero ganas una tarde tranquila.

## La radio de tres oyentes

evento-radio-tres-oyentes-titulo = La radio de tres oyentes
evento-radio-tres-oyentes-texto-1 = En la radio del barrio hay un programa que escuchan tres personas. Una eres tú.
evento-radio-tres-oyentes-texto-2 = Hoy hay concurso musical.

evento-radio-tres-oyentes-opcion-seguir = Seguir escuchando: recuperas { $vida } de vida
evento-radio-tres-oyentes-opcion-seguir-resultado-1 = La voz del locutor te acompaña toda la tarde. Te sienta bien.
evento-radio-tres-oyentes-opcion-musica = Llamar al concurso: ganas { $oro } de oro si aciertas
evento-radio-tres-oyentes-opcion-musica-resultado-gana-1 = Reconoces la canción en dos notas. Con tres oyentes, tenías buenas opciones.
evento-radio-tres-oyentes-opcion-musica-resultado-pierde-1 = Dices la canción correcta, pero el locutor tenía la respuesta mal apuntada.
evento-radio-tres-oyentes-opcion-sintes = Llamar para hablar de sintetizadores de voz
evento-radio-tres-oyentes-opcion-sintes-resultado-1 = Te dan media hora en antena. Sales con programa propio y la radio de fondo para siempre.

## Baneado por mayúsculas

evento-ban-mayusculas-titulo = Baneado por mayúsculas
evento-ban-mayusculas-texto-1 = Te has dejado el bloqueo de mayúsculas puesto y has escrito en el foro a gritos.
evento-ban-mayusculas-texto-2 = La moderación te ha baneado una semana.

evento-ban-mayusculas-opcion-recurrir = Recurrir el baneo: ganas { $oro } de oro, pero empiezas el próximo combate con { $saturacion } de saturación
evento-ban-mayusculas-opcion-recurrir-resultado-1 = Ganas el recurso y una disculpa con compensación. El papeleo te deja saturado.
evento-ban-mayusculas-opcion-aceptar = Aceptarlo y desconectar: recuperas { $vida } de vida
evento-ban-mayusculas-opcion-aceptar-resultado-1 = Una semana sin foro. Duermes mejor que nunca.
evento-ban-mayusculas-opcion-cuenta-nueva = Abrir una cuenta nueva
evento-ban-mayusculas-opcion-cuenta-nueva-resultado-1 = Con las mayúsculas todavía puestas. Empiezas el próximo combate con la guardia baja.

## El lector con inteligencia artificial

evento-lector-ia-titulo = El lector con inteligencia artificial
evento-lector-ia-texto-1 = Te ofrecen un lector de pantalla con inteligencia artificial.
evento-lector-ia-texto-2 = Promete describir cualquier cosa. A veces, incluso lo que hay.

evento-lector-ia-opcion-probar = Probarlo con una de tus cartas
evento-lector-ia-opcion-probar-resultado-mejora-1 = Lo entiende a la primera y te sugiere una mejora muy buena.
evento-lector-ia-opcion-probar-resultado-transforma-1 = Lo describe con total seguridad como otra cosa. Y ahora es otra cosa.
evento-lector-ia-opcion-precio = Preguntar el precio
evento-lector-ia-opcion-precio-resultado-1 = Cuesta más que tu alquiler. Das las gracias y te vas.
evento-lector-ia-opcion-pasar = Seguir con tu lector de siempre
evento-lector-ia-opcion-pasar-resultado-1 = Tu lector de siempre no inventa nada. Se agradece.

## El vídeo sin audiodescripción

evento-video-sin-descripcion-titulo = El vídeo sin audiodescripción
evento-video-sin-descripcion-texto-1 = Todo el mundo comenta un vídeo viral. No tiene ni una palabra: solo música y risas.
evento-video-sin-descripcion-texto-2 = «¡Tienes que verlo!», te dicen.

evento-video-sin-descripcion-opcion-verlo = Verlo igualmente: ganas { $oro } de oro, pero empiezas el próximo combate con { $saturacion } de saturación
evento-video-sin-descripcion-opcion-verlo-resultado-1 = Lo oyes cuarenta veces para entenderlo. Haces un resumen tan bueno que te lo compran.
evento-video-sin-descripcion-opcion-explicar = Pedir que te lo expliquen
evento-video-sin-descripcion-opcion-explicar-resultado-1 = «Es que hay que verlo». Claro.
evento-video-sin-descripcion-opcion-resolverlo = Exigir la audiodescripción
evento-video-sin-descripcion-opcion-resolverlo-resultado-1 = Los comentarios se llenan de gente enfadada contigo. Y algo más viene por ti.
evento-video-sin-descripcion-opcion-resolverlo-resultado-1-es-419 = Los comentarios se llenan de gente enojada contigo. Y algo más viene por ti.

## El manual de trescientas páginas

evento-manual-trescientas-titulo = El manual de trescientas páginas
evento-manual-trescientas-texto-1 = Tu lavadora nueva trae un manual de trescientas páginas.
evento-manual-trescientas-texto-2 = Está en un PDF escaneado, del revés.

evento-manual-trescientas-opcion-leer = Leerlo entero: empiezas el próximo combate con { $saturacion } de saturación
evento-manual-trescientas-opcion-leer-resultado-1 = Lo lees todo. Ya sabes poner una lavadora, y el manual se queda contigo para siempre.
evento-manual-trescientas-opcion-resumir = Hacer un resumen y venderlo: ganas { $oro } de oro
evento-manual-trescientas-opcion-resumir-resultado-1 = Tu resumen de una página se vende mejor que la lavadora.
evento-manual-trescientas-opcion-tirar = Tirarlo y probar botones: recuperas { $vida } de vida
evento-manual-trescientas-opcion-tirar-resultado-1 = A la tercera, centrifuga. La ropa sale limpia y tú, tranquilo.

## El superpoder

evento-superpoder-titulo = El superpoder
evento-superpoder-texto-1 = Un desconocido te para por la calle: «Los ciegos tenéis superpoderes, ¿verdad?».
evento-superpoder-texto-1-es-419 = Un desconocido te para en la calle: «Los ciegos tienen superpoderes, ¿verdad?».
evento-superpoder-texto-2 = Te quedas pensando cuál te gustaría tener.

evento-superpoder-opcion-energia = Energía sin límite: empiezas el próximo combate con { $energia } de energía más y { $saturacion } de saturación
evento-superpoder-opcion-energia-resultado-1 = Te tomas tres cafés seguidos. Funciona, más o menos.
evento-superpoder-opcion-vida = Piel de acero: pagas { $oro } de oro y tu vida máxima sube { $vida }
evento-superpoder-opcion-vida-resultado-1 = Te apuntas al gimnasio. Duele en el bolsillo, pero se nota.
evento-superpoder-opcion-oro = Suerte con el dinero: ganas { $oro } de oro y pierdes { $perdida } de vida
evento-superpoder-opcion-oro-resultado-1 = Te encuentras un billete en la acera. Al agacharte, te das con una farola.
evento-superpoder-opcion-carta = Decirle que tu superpoder es no tener ninguno
evento-superpoder-opcion-carta-resultado-1 = Se queda tan decepcionado que su decepción te acompaña un tiempo.

## El estado citado

evento-estado-citado-titulo = El estado citado
evento-estado-citado-texto-1 = Tu estado de mensajería dice: «Ocupado combatiendo bichos».
evento-estado-citado-texto-2 = Tu tía lo ha citado en el grupo familiar, preocupadísima.

evento-estado-citado-opcion-asumir = Asumirlo con orgullo
evento-estado-citado-opcion-asumir-resultado-1 = Lo dejas tal cual. Al fin y al cabo, es verdad.
evento-estado-citado-opcion-cambiar = Cambiarlo y mandar flores a tu tía: pagas { $oro } de oro
evento-estado-citado-opcion-cambiar-resultado-1 = Tu tía se queda tranquila. La floristería, también.
evento-estado-citado-opcion-peor = Empeorarlo: «Y van ganando»
evento-estado-citado-opcion-peor-resultado-1 = Tu tía reenvía el mensaje a medio mundo. Los bichos también lo leen.
