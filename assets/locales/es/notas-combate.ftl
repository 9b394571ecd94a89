### Lo que cuenta el narrador durante un combate, las notas de un enemigo
### que valen para cualquiera y lo que se pregunta al elegir cartas.

## Narrador

combate-arrastrado-objetivo = Te arrastran: tu ataque va a otro enemigo.
combate-eco = Eco: la carta se repite.
combate-pregunta-ignorada = Haces como que no has oído la pregunta.
combate-calma = Estás en calma: tu saturación no sube.
combate-cortina-inmune = La cortina de pantalla te protege: no te vuelven Vulnerable.
combate-esquiva = ¡Esquivas el ataque!
combate-no-molestar = Modo no molestar: eso no te llega.
combate-pasa-de-largo = El ataque pasa de largo.
combate-superpoder-arruinado = Superpoder arruinado: le quitas { $n }.
combate-zanja = ¡Te caes en una zanja! Pierdes { $vida } de vida.
combate-suscripcion-oro = Se renueva tu suscripción: pagas { $oro } de oro.
combate-suscripcion-vida = No tienes oro para la suscripción: pierdes { $vida } de vida.
combate-contrasena = No recuerdas la contraseña: pierdes 1 de energía intentándolo.
combate-contrasena-rar = El archivo te pide contraseña: pierdes { $energia } de energía.
combate-sin-ataques-en-robo = No hay ningún ataque en tu mazo de robo.
combate-descarte-vacio = Tu descarte está vacío.
combate-cruzas-solo = Te sueltas y cruzas por tu cuenta: ¡el doble de daño!
combate-boton-ataca = El botón resulta ser de atacar.
combate-boton-bloquea = El botón resulta ser de protegerte.
combate-boton-roba = El botón resulta ser de robar cartas.
combate-carta-vuelve = La carta vuelve a tu mano.
combate-bloqueo-robado = Le robas { $bloqueo } de bloqueo.
consumible-sin-ruido = No tienes Ruido que quitar.
consumible-mano-retenida = Te guardas toda la mano para el próximo turno.
consumible-mano-gratis = Toda tu mano te sale gratis.
consumible-mano-mejorada = Las cartas de tu mano mejoran.
consumible-descarte-vacio = Tu descarte está vacío: no hay nada que recuperar.
consumible-robo-vacio = Tu mazo de robo está vacío.

## Notas de cualquier enemigo

combate-enemigo-aturdido = { $enemigo } pierde el turno por el aturdimiento.
combate-enemigo-desaparecido = { $enemigo } sigue sin aparecer.
combate-enemigo-silenciado = { $enemigo } sigue en silencio: no le sale.
combate-enemigo-inaccesible = { $enemigo } es Inaccesible: no le llega nada.
combate-enemigo-espinas = Te pinchas con { $enemigo }: { $dano } de daño.
combate-enemigo-arrastrado = { $enemigo } va a rastras y golpea a quien no quería.

## Al elegir cartas

combate-elige-explorar = Modo exploración: ¿juegas gratis la carta de arriba de tu mazo de robo?
combate-elige-retener = ¿Qué cartas te guardas para el próximo turno?
combate-elige-carta-mano = Elige la carta que pasa a tu mano.
combate-elige-agotar = Elige una carta para agotar.
combate-elige-descartar = Elige las cartas que descartas.
combate-elige-abaratar = Elige una carta para que cueste 1 menos.
combate-elige-ataque = Elige un ataque de tu mazo de robo.
consumible-elige-descarte = Elige una carta de tu descarte.
consumible-elige-robo = Elige la carta que te llevas a la mano.
